#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/bounds.hpp"

/// Reading JSON that anyone may have written. All of it throws Fault.
namespace zorvel {

using Json = nlohmann::json;

/// The whole text as one tree, which costs tens of times the text: for small texts only.
Json parse_json(std::string_view text);

/// A value in a JSON text that was checked whole, read only as far as it is asked: a tree of values
/// would cost tens of times the text, and what no reader asks for is never built. It views the text.
class JsonValue {
 public:
  bool is_object() const { return text_.front() == '{'; }
  bool is_array() const { return text_.front() == '['; }
  bool is_string() const { return text_.front() == '"'; }
  bool is_number() const { return text_.front() == '-' || (text_.front() >= '0' && text_.front() <= '9'); }
  bool is_boolean() const { return text_ == "true" || text_ == "false"; }
  /// As the parser names it.
  const char* type_name() const;

  /// Exactly as the file spells it.
  std::string_view text() const { return text_; }
  /// As a tree: for a small value, such as one that a message shows.
  Json tree() const { return Json::parse(text_); }

 private:
  explicit JsonValue(std::string_view text) : text_(text) {}

  std::string_view text_;

  friend JsonValue read_json(std::string_view text);
  friend class Elements;
  friend class Fields;
};

/// The root of the text, once the whole is known to be JSON. The text must outlive what is read of it.
JsonValue read_json(std::string_view text);

// `name` is what a Fault calls the value.
double as_number(const JsonValue& value, std::string_view name);
std::int64_t as_integer(const JsonValue& value, std::string_view name, std::int64_t least, std::int64_t most);
std::string as_text(const JsonValue& value, std::string_view name);

/// The elements of a JSON array, one at a time; none for no array.
class Elements {
 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = JsonValue;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = JsonValue;

    JsonValue operator*() const { return JsonValue(element_); }
    Iterator& operator++();
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return element_.data() == other.element_.data(); }

   private:
    friend class Elements;
    explicit Iterator(std::string_view element) : element_(element) {}

    std::string_view element_;  ///< Null at the end.
  };

  Elements() = default;
  explicit Elements(const JsonValue& array);

  Iterator begin() const;
  Iterator end() const { return Iterator({}); }
  bool empty() const { return begin() == end(); }
  /// Counts them, which takes a look at each.
  std::size_t size() const;

 private:
  const char* first_ = nullptr;  ///< Null for none.
};

/// The fields of a JSON object. Of a key given twice, the last counts, as for the parser.
class Fields {
 public:
  explicit Fields(const JsonValue& object);

  /// Nothing if it is missing.
  std::optional<JsonValue> find(std::string_view key) const;
  bool has(std::string_view key) const { return find(key).has_value(); }
  JsonValue at(std::string_view key) const;

  double number(std::string_view key) const { return as_number(at(key), key); }
  double number(std::string_view key, double fallback) const { return has(key) ? number(key) : fallback; }
  std::int64_t integer(std::string_view key, std::int64_t least, std::int64_t most = largest_number) const {
    return as_integer(at(key), key, least, most);
  }
  std::string text(std::string_view key) const { return as_text(at(key), key); }
  std::string text(std::string_view key, std::string_view fallback) const {
    return has(key) ? text(key) : std::string(fallback);
  }
  /// False if it is missing.
  bool flag(std::string_view key) const;
  Elements list(std::string_view key) const;
  Elements list_or_none(std::string_view key) const { return has(key) ? list(key) : Elements(); }

  /// Every field in the order of the text, a key given twice as often as it is given.
  void for_each(const std::function<void(std::string_view key, const JsonValue& value)>& visit) const;

 private:
  /// Where a field is, from the object's opening brace: a few bytes of each however many there are, so
  /// that each value is looked for once.
  struct Member {
    std::uint32_t key;
    std::uint32_t key_size;
    std::uint32_t value_size;
  };

  std::string_view key_text(const Member& member) const { return {start_ + member.key, member.key_size}; }
  JsonValue value_of(const Member& member) const;

  const char* start_;
  std::vector<Member> members_;
};

}  // namespace zorvel
