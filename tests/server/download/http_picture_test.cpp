// Pictures: the thumbnail the desktop hands over at /thumb/, the picture itself inline at
// /view/ for raster types only, and 404 for everything else there.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/server_fixture.h"

namespace tolvane::test {
namespace {

class PictureTest : public ServerTest {};

TEST_F(PictureTest, ThumbnailsAreServedAndListedForTheirSharesOnly) {
  const std::string photo = share_file("photo.jpg", "\xff\xd8 the photo");
  const std::string notes = share_file("notes.txt", "text");
  ASSERT_TRUE(shares_.set_thumbnail(photo, "\xff\xd8 small"));
  EXPECT_FALSE(shares_.set_thumbnail("never-shared", "x"));

  const HttpReply thumb = request(port(), "GET", "/thumb/" + photo);
  ASSERT_EQ(thumb.status, 200);
  EXPECT_EQ(thumb.header("content-type"), "image/jpeg");
  EXPECT_EQ(thumb.body, "\xff\xd8 small");
  EXPECT_EQ(thumb.header("x-content-type-options"), "nosniff");
  EXPECT_EQ(request(port(), "GET", "/thumb/" + notes).status, 404);
  EXPECT_EQ(request(port(), "GET", "/thumb/unknown").status, 404);

  const auto list = nlohmann::json::parse(request(port(), "GET", "/desktop-files").body);
  EXPECT_EQ(list[0]["thumb"], true);
  EXPECT_FALSE(list[1].contains("thumb"));  // the other keys stay as they were

  shares_.withdraw(photo);
  EXPECT_EQ(request(port(), "GET", "/thumb/" + photo).status, 404);
}

TEST_F(PictureTest, ThumbnailsStayWithinTheirBudget) {
  const std::string a = share_file("a.jpg", "a");
  const std::string b = share_file("b.jpg", "b");
  const std::string big(ShareRegistry::THUMBNAIL_BUDGET - 10, 'x');
  EXPECT_TRUE(shares_.set_thumbnail(a, big));
  EXPECT_FALSE(shares_.set_thumbnail(b, std::string(11, 'y')));  // would pass the budget
  EXPECT_TRUE(shares_.set_thumbnail(b, std::string(10, 'y')));   // exactly fills it
  shares_.withdraw(a);                                           // gives its bytes back
  EXPECT_TRUE(shares_.set_thumbnail(b, big));
}

TEST_F(PictureTest, OnlyRasterPicturesAreShownInline) {
  struct Case {
    const char* name;
    std::string content;
    int status;
    const char* type;
  };
  const Case cases[] = {
      {"photo.jpg", "\xff\xd8\xff jpeg", 200, "image/jpeg"},
      {"Bild.PNG", "\x89PNG png", 200, "image/png"},
      {"anim.gif", "GIF89a", 200, "image/gif"},
      {"pic.webp", "RIFF webp", 200, "image/webp"},
      {"page.html", "<script>alert(1)</script>", 404, nullptr},   // a page from our origin
      {"drawing.svg", "<svg onload='alert(1)'/>", 404, nullptr},  // an image that runs script
      {"notes.txt", "text", 404, nullptr},
      {"noext", "\xff\xd8\xff", 404, nullptr},  // the name decides, never the content
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string token = share_file(c.name, c.content);
    const HttpReply r = request(port(), "GET", "/view/" + token);
    ASSERT_EQ(r.status, c.status);
    if (c.status != 200) continue;
    EXPECT_EQ(r.body, c.content);
    EXPECT_EQ(r.header("content-type"), c.type);
    EXPECT_EQ(r.header("x-content-type-options"), "nosniff");
    EXPECT_EQ(r.header("content-disposition").rfind("inline; filename=\"", 0), 0u);
    EXPECT_NE(r.header("content-security-policy").find("sandbox"), std::string::npos);
    EXPECT_NE(r.header("content-security-policy").find("default-src 'none'"), std::string::npos);
  }
  // A folder named like a picture, a removed picture and a withdrawn one: 404 as well.
  std::filesystem::create_directories(shared_path("album.jpg"));
  shares_.add("folder", shared_path("album.jpg").string(), "album.jpg", true);
  EXPECT_EQ(request(port(), "GET", "/view/folder").status, 404);
  const std::string gone = share_file("gone.jpg", "x");
  std::filesystem::remove(shared_path("gone.jpg"));
  EXPECT_EQ(request(port(), "GET", "/view/" + gone).status, 404);
  const std::string withdrawn = share_file("withdrawn.jpg", "x");
  shares_.withdraw(withdrawn);
  EXPECT_EQ(request(port(), "GET", "/view/" + withdrawn).status, 404);
  EXPECT_TRUE(take_events().empty());  // looking is no download
}

}  // namespace
}  // namespace tolvane::test
