/*
 * Declares the options that the game and its replay share, loads what they name, and turns
 * failures into exit statuses. The callbacks keep references into the Options, so add_options
 * comes before run_program, and the Options must outlive the parsing. A Setup is built inside the
 * program given to run_program, where its errors are caught.
 */
#include "apps/options.hpp"

#include "files/error.hpp"
#include "files/rooms.hpp"
#include "files/text.hpp"

namespace zorvel {
namespace {

/// CLI11's own conversion would read 010 as eight, and -1 as a huge number.
template <typename Number>
void add_number(CLI::App& app, const std::string& name, std::optional<Number>& number, const char* help) {
  // `name` is copied, since the parser calls this after add_number has returned. A signed Number
  // can hold -5, so the minus sign is looked for in the text, which also refuses -0.
  const auto parse = [name, &number](const std::string& text) {
    number = parse_number<Number>(text);
    if (!number || text.starts_with('-')) {
      throw CLI::ValidationError(name, "expected a whole number from 0 up, not " + quote(text));
    }
  };
  app.add_option_function<std::string>(name, parse, help)->type_name("N");
}

void add_text(CLI::App& app, const char* name, const char* what, std::optional<std::string>& text,
              const char* help) {
  app.add_option_function<std::string>(
         name, [&text](const std::string& given) { text = given; }, help)
      ->type_name(what);
}

}  // namespace

void add_options(CLI::App& app, Options& options) {
  add_text(app, "--room", "NAME|FILE.tmj", options.room, "Start in this room");
  add_text(app, "--input", "FILE", options.input, "Play this recorded input");
  add_number(app, "--frames", options.frames, "Stop after so many frames");
  add_number(app, "--seed", options.seed, "Start the random generator from this number");
  add_text(app, "--saves", "DIR", options.saves, "Keep the saved game in this folder");
}

Setup::Setup(const Options& options) : rooms(load_rooms()) {
  if (options.room) first_room = choose_room(rooms, *options.room);
  if (options.input) script = read_input_script(*options.input);
}

int run_program(CLI::App& app, int argc, char** argv, const std::function<void()>& program) {
  const auto fail = [](const std::exception& error, int status) {
    complain(error.what());
    return status;
  };
  name_program(app.get_name());
  try {
    app.parse(argc, argv);
    program();
    return EXIT_SUCCESS;
  } catch (const CLI::Success& help) {
    // CLI::Success, thrown for --help, is itself a ParseError and so must be caught first.
    // FileError likewise comes before std::exception, or its status would be 1.
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    return fail(error, bad_input_status);
  } catch (const FileError& error) {
    return fail(error, bad_input_status);
  } catch (const std::exception& error) {
    return fail(error, EXIT_FAILURE);
  }
}

}  // namespace zorvel
