/*
 * Builds the home carousel from inline markup and feeds it banner configs, then checks which
 * banners show, in what order and which one the moving ring has chosen. Built banners stay in
 * AllBanners while hidden, and ShowingBanners holds the visible ones in server order. Showing or
 * hiding a banner must update both that list and the ring's own targets. A second test loads
 * pictures of several shapes into a single banner and checks how they are scaled.
 */
#include "ui/home/banner/top_banner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "net/records/temp_config_records.h"
#include "ui/home/banner/banner_base_item.h"
#include "ui/home/banner/gallery_window_banners_sr.h"
#include "ui/home/banner/top_banner_light.h"
#include "ui/home/home_content_fixture.h"

namespace Tessary::UI {
namespace {

// Attributes such as topSr="#ring" link a field to the node with that id. The three banner
// templates sit under an inactive node, so the originals stay out of sight while copies are shown.
constexpr const char* kCarousel = R"(
<TopBanner name="carousel" size="1080 480" topSr="#ring" allBannersRoot="#banners" loadingObj="#placeholder"
           bannerLight="#lights" showTemplate="#show" innerLinkTemplate="#inner" outLinkTemplate="#out">
  <EmptyImage id="ring" class="GalleryWindowBannersSr">
    <Node id="banners" size="1080 420"><Node id="placeholder" size="900 420"/></Node>
  </EmptyImage>
  <Node id="lights" class="TopBannerLight" lightTemplate="#light" lightRoot="#row">
    <Node id="row" class="HorizontalLayoutGroup"/>
    <Node id="light" class="TopBannerLightItem" selectObj="#on" unSelectObj="#off"><Node id="on"/><Node id="off"/></Node>
  </Node>
  <Node active="false">
    <BannerItem_Show id="show" size="900 420"/>
    <BannerItem_InnerLink id="inner" size="900 420"/>
    <BannerItem_OutLink id="out" size="900 420"/>
  </Node>
</TopBanner>)";

class TopBannerTest : public HomeContentTest {
 protected:
  void SetUp() override {
    HomeContentTest::SetUp();
    carousel = Make<TopBanner>(kCarousel);
    // A fatal failure in SetUp makes gtest skip the test body, which is why the tests use carousel
    // without checking it.
    ASSERT_TRUE(carousel);
    carousel->Init();
  }
  // Goes through the same record type and factory as a server entry, so the action text is
  // interpreted by the real code.
  static NetBannerConfig Banner(int id, const char* type, const char* action = "") {
    TempData_BannerConfig temp;
    temp.id = id;
    temp.bannerType = type;
    temp.action = action;
    return *NetBannerConfig::CreateNetBannerConfig(temp);
  }
  // Ids in showing order; a banner without an id appears as "?" instead of being left out.
  std::vector<std::string> Ring() const {
    std::vector<std::string> ids;
    for (const auto& banner : carousel->ShowingBanners()) ids.push_back(banner->GetBannerId().value_or("?"));
    return ids;
  }
  // Searches hidden banners too, which lets a test show one again after hiding it. Gives an empty
  // reference if no banner has the id.
  engine::Ref<BannerBaseItem> Built(const std::string& id) const {
    for (const auto& banner : carousel->AllBanners()) {
      if (banner->GetBannerId() == id) return banner;
    }
    return {};
  }
  engine::Ref<TopBanner> carousel;
};

TEST_F(TopBannerTest, AShownBannerReturnsToItsServerPlaceAndBecomesTheChosenOne) {
  // A banner's order is its index in this list: 10 has 0, 11 has 1, 12 has 2, and so on. Hidden
  // banners keep their number, so 11 later finds its way back between 10 and 12.
  carousel->InitBannersByConfig({Banner(10, "show"), Banner(11, "innerlink", "page:purchase"), Banner(12, "outerlink"),
                                 Banner(13, "innerlink", "page:questionnaire"),
                                 Banner(14, "innerlink", "login:Facebook")});
  EXPECT_EQ(Ring(), (std::vector<std::string>{"10", "11", "12", "14"}))
      << "the questionnaire is always hidden; purchase and sign-in show for a free player who is not signed in";

  carousel->HideBanner(Built("11"));
  EXPECT_EQ(Ring(), (std::vector<std::string>{"10", "12", "14"}));
  carousel->ShowBanner(Built("11"));
  EXPECT_EQ(Ring(), (std::vector<std::string>{"10", "11", "12", "14"})) << "its order 1 lies between 0 and 2";
  auto* ring = carousel->GetNode().FindDescendant("ring")->GetComponent<GalleryWindowBannersSr>().Get();
  EXPECT_EQ(ring->choosing(), 1);
  EXPECT_EQ(ring->tars().size(), 4u) << "the moving ring follows the shown list";

  carousel->ShowBanner(Built("11"));
  EXPECT_EQ(Ring().size(), 4u) << "a banner in the ring is not shown twice";
  EXPECT_EQ(carousel->GetInnerBanenrWithGotoType(TopBanner::GotoType::page_purchase, {}), Built("11"));
  // No configured banner leads to page_flip, so the lookup gives an empty reference.
  EXPECT_FALSE(carousel->GetInnerBanenrWithGotoType(TopBanner::GotoType::page_flip, {}));
}

TEST_F(TopBannerTest, ABannerPictureCoversItsBannerInItsOwnProportions) {
  engine::Ref<BannerItem_Show> banner = Make<BannerItem_Show>(R"(
<BannerItem_Show name="banner" size="900 420" bg="#bg" loadingObj="#loading" toppanel="#top">
  <RawImage id="bg" anchor="stretch"/><Node id="loading"/><Node id="top" active="false"/>
</BannerItem_Show>)");
  ASSERT_TRUE(banner);
  engine::Ref<engine::Node> bg = banner->GetNode().FindChild("bg");
  ASSERT_TRUE(bg);
  // The scale is the larger of 900 / width and 420 / height, so the picture fills the banner and
  // may overhang on one axis. For 1000 x 440 that is max(0.9, 0.9545), giving 954.5 x 420; 900 x
  // 600 keeps its size and overhangs in height; 450 x 210 doubles.
  const struct {
    int width, height;
    glm::vec2 shown;
  } pictures[] = {{1000, 440, {954.5455f, 420}}, {900, 600, {900, 600}}, {450, 210, {900, 420}}};
  for (const auto& picture : pictures) {
    SCOPED_TRACE(picture.width);
    // The same banner takes every picture in turn, so each size must come from the banner's own
    // size and not from what the previous picture left behind.
    banner->OnFinishLoadPic(engine::Texture::Create(picture.width, picture.height));
    const glm::vec2 size = bg->Size();
    EXPECT_NEAR(size.x, picture.shown.x, 0.01f);
    EXPECT_NEAR(size.y, picture.shown.y, 0.01f);
    EXPECT_FLOAT_EQ(bg->AnchoredPosition().x, 0) << "centred";
  }
}

}  // namespace
}  // namespace Tessary::UI
