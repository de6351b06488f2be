// The generated product.h holds exactly the values of product/product_settings.json, with
// "{YEAR}" standing for the year, and the project's version.
#include "product/product.h"

#include <fstream>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

TEST(ProductSettings, HeaderMatchesTheJsonSource) {
  std::ifstream in(TOLVANE_PRODUCT_SETTINGS_JSON);
  // Stops here with the path in the message, before the parser would throw on an unreadable
  // stream.
  ASSERT_TRUE(in) << TOLVANE_PRODUCT_SETTINGS_JSON;
  const auto json = nlohmann::json::parse(in);
  const std::pair<const char*, std::string_view> cases[] = {
      {"DEVELOPER_NAME", tolvane::product::DEVELOPER_NAME},
      {"POSTAL_ADDRESS", tolvane::product::POSTAL_ADDRESS},
      {"WEBSITE_TEXT", tolvane::product::WEBSITE_TEXT},
      {"WEBSITE_URL", tolvane::product::WEBSITE_URL},
      {"PUBLISHER_NAME", tolvane::product::PUBLISHER_NAME},
      {"YEAR", tolvane::product::YEAR},
      {"DESCRIPTION", tolvane::product::DESCRIPTION},
      {"PAGE_DESCRIPTION", tolvane::product::PAGE_DESCRIPTION},
      {"LICENCE_TEXT", tolvane::product::LICENCE_TEXT},
  };
  const std::string year = json.at("YEAR").get<std::string>();
  for (const auto& [key, value] : cases) {
    std::string want = json.at(key).get<std::string>();
    // Each search starts again from the front, which ends only because the year itself does not
    // contain "{YEAR}". The 6 is the length of that placeholder.
    for (auto at = want.find("{YEAR}"); at != std::string::npos; at = want.find("{YEAR}"))
      want.replace(at, 6, year);
    EXPECT_EQ(want, value) << key;
  }
  // at() above throws for a missing key, so equal counts mean the JSON has no key that this list
  // leaves out. A new setting needs a row in `cases`.
  EXPECT_EQ(json.size(), std::size(cases));
  // The licence's notice carries the year, written once.
  EXPECT_NE(std::string_view(tolvane::product::LICENCE_TEXT).find("\u00A9 " + year),
            std::string_view::npos);
}

TEST(ProductSettings, LicenceIsThreeParagraphs) {
  const std::string_view text = tolvane::product::LICENCE_TEXT;
  // For "A\n\nB\n\nC", first is 1 and second is 4. Without any blank line first is npos, first + 2
  // wraps round to 1, and the second search finds nothing either, so the assertion still fails.
  const auto first = text.find("\n\n");
  const auto second = text.find("\n\n", first + 2);
  ASSERT_NE(second, std::string_view::npos);
  // No newline may follow the second break, not even at the very end of the text.
  EXPECT_EQ(text.find('\n', second + 2), std::string_view::npos);
  EXPECT_EQ(text.substr(first + 2, second - first - 2).find('\n'), std::string_view::npos);
}

TEST(ProductSettings, VersionIsTheProjectVersion) {
  EXPECT_EQ(tolvane::product::VERSION, TOLVANE_PROJECT_VERSION);
}

TEST(ProductSettings, WebsiteIsTheReservedExampleDomain) {
  // The address is written out here as well, so changing it in the JSON means changing this line
  // too.
  EXPECT_EQ(tolvane::product::WEBSITE_URL, "https://tolvane.example");
}

}  // namespace
