#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "framework/json/json_value.h"

namespace Tessary {

/// The JSON that a test writes as text; a null value, and the test failed, when it does not parse.
inline Game::JsonValue ReadJson(std::string_view text) {
  auto json = Game::JsonValue::Parse(text);
  EXPECT_TRUE(json) << json.message() << " in " << text;
  return json ? *json : Game::JsonValue();
}

}  // namespace Tessary
