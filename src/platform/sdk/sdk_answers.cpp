/*
 * Reads and builds the small texts exchanged with the native side. The number parsers share one
 * strict template, and ValueText flattens a JSON value to text so that ParsePayConfig and the
 * message handlers need not care whether a member came as a number or a string. The functions keep
 * no state, and the parsers report unusable input as an empty optional instead of logging it.
 */
#include "platform/sdk/sdk_answers.h"

#include <charconv>
#include <cmath>

namespace SDK::Answers {
namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t start = text.find_first_not_of(kBlanks);
  if (start == std::string_view::npos) return {};
  // A first non-blank character was found, so the search for the last one cannot fail; " 12 "
  // gives start 1, last 2 and length 2.
  return text.substr(start, text.find_last_not_of(kBlanks) - start + 1);
}

// The whole trimmed text must be one number in the range of T: " +12 " gives 12, while "12px", "+"
// and blank text give none.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trimmed(text);
  // std::from_chars does not accept a leading plus sign.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    // std::from_chars also reads "inf" and "nan", which are refused here.
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

std::string MemberText(const Game::JsonValue& object, std::string_view key) {
  const Game::JsonValue* member = object.Find(key);
  return member ? ValueText(*member) : std::string();
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    // An empty separator would match without moving forward and the loop would never end, so the
    // text then stays one part.
    const size_t at = separator.empty() ? std::string_view::npos : text.find(separator, start);
    if (at == std::string_view::npos) break;
    parts.emplace_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  // The rest is added even when empty: "a,b," split at "," gives "a", "b" and "", and empty text
  // gives one empty part.
  parts.emplace_back(text.substr(start));
  return parts;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  if (from.empty()) return text;
  // The search resumes behind the inserted text, so replacing "a" with "aa" ends, turning "aba"
  // into "aabaa".
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string joined;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) joined += separator;
    joined += parts[i];
  }
  return joined;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

// A string comes back without its quotes, null as empty text, and other values as their JSON form,
// so true gives "true".
std::string ValueText(const Game::JsonValue& value) {
  if (const std::string* text = value.GetString()) return *text;
  if (value.IsNull()) return {};
  return value.Dump();
}

std::optional<std::vector<PayProductInfo>> ParsePayConfig(std::string_view text) {
  if (text.empty()) return std::nullopt;
  auto json = Game::JsonValue::Parse(text);
  // None means there was no readable JSON; JSON without a group or a list gives an empty list
  // instead.
  if (!json) return std::nullopt;
  std::vector<PayProductInfo> products;
  const std::string group = json->IsObject() ? MemberText(*json, "groupIndex") : std::string();
  const Game::JsonValue* list = json->IsObject() ? json->Find("inAppProductInfo") : nullptr;
  if (group.empty() || !list) return products;
  for (const Game::JsonValue& entry : list->items()) {
    if (!entry.IsObject()) continue;
    PayProductInfo product;
    product.name = MemberText(entry, "name");
    // A missing or unreadable price becomes 0 and the product is kept.
    product.price = ParseFloat(MemberText(entry, "price")).value_or(0);
    product.productId = MemberText(entry, "payId");
    product.consumable = MemberText(entry, "consumable");
    product.shopItemId = MemberText(entry, "shopItemId");
    product.group = group;
    products.push_back(std::move(product));
  }
  return products;
}

}  // namespace SDK::Answers

namespace SDK::Answers {

std::optional<SavePhotoResult> VideoAlbumResult(std::string_view text) {
  if (text.empty()) return SavePhotoResult::Success;
  if (text == "1") return SavePhotoResult::Failed_AccessRestrict;
  if (text == "2") return SavePhotoResult::Failed;
  // An unknown code is none, which leaves the caller to decide whether to report anything.
  return std::nullopt;
}

namespace {

/// Percent-encodes every byte outside the unreserved set of URIs, except those in `kept`.
std::string PercentEncoded(std::string_view text, std::string_view kept = {}) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    // Char may be signed, and a byte above 127 would then give a negative index into kHex. A
    // space, 0x20, becomes "%20".
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                            (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' || byte == '~';
    if (unreserved || kept.find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0xF];
    }
  }
  return encoded;
}

}  // namespace

std::string MailtoLink(std::string_view target, std::string_view subject, std::string_view body) {
  // The "@" stays readable in the address only. In the subject and body "&" becomes "%26", so it
  // cannot start another field.
  return "mailto:" + PercentEncoded(target, "@") + "?subject=" + PercentEncoded(subject) +
         "&body=" + PercentEncoded(body);
}

}  // namespace SDK::Answers
