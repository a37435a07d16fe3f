/*
 * Checks that a script gives the right input at each frame, is written back as read, and names the
 * line it refuses.
 */
#include "files/input_script.hpp"

#include "support/scratch.hpp"

namespace zorvel {
namespace {

// The line at 41 names no pointer, so frame 9999 still has the one from 40.
TEST(InputScript, ALineReplacesWhatIsHeldButThePointerStays) {
  const InputScript script("# start\n\n12 primary\r\n15#free\n40\tprimary  up @300,-4.5 # both\n41 delete");
  const Vec pointer{300, -4.5};
  EXPECT_EQ(script.at(11), Input{});
  EXPECT_EQ(script.at(12), Input{}.set(Button::primary));
  EXPECT_EQ(script.at(14), Input{}.set(Button::primary));
  EXPECT_EQ(script.at(15), Input{});
  EXPECT_EQ(script.at(40), Input{.pointer = pointer}.set(Button::primary).set(Button::up));
  EXPECT_EQ(script.at(9999), Input{.pointer = pointer}.set(Button::del));
}

TEST(InputScript, IsWrittenAsItWasRead) {
  const std::string text =
      "2 primary secondary backspace control escape up delete digit0 a s\n4 @0.1,7\n5 a\n7 a @0,0\n";
  // Nothing changes after frame 7, so frames 8 and 9 must add no line.
  std::vector<Input> frames;
  for (int frame = 1; frame < 10; ++frame) frames.push_back(InputScript(text).at(frame));
  EXPECT_EQ(format_input_script(frames), text);
}

TEST(InputScript, ABadLineIsRefusedByNumber) {
  for (const char* line : {"primary", "0", "-7", "7.5", "99999999999999999999", "5", "4", "7 jump", "7 @1",
                           "7 @1,", "7 @1,2,3", "7 @nan,0", "7 @0,inf", "7 @1e999,0", "7 @1,2 up"}) {
    EXPECT_THAT(error_from([&] { InputScript(std::string("5 up\n\n") + line); }),
                testing::StartsWith("line 3: "))
        << line;
  }
}

}  // namespace
}  // namespace zorvel
