/*
 * Checks how store catalogue JSON becomes items, categories and links, and that inconsistent
 * documents are refused with an error naming the fault. One test reads the fixture's catalogue and
 * follows prices, packs and upgrades; a parameterised one feeds small faulty documents to
 * Catalogue::FromJson; the last loads the game's own file through Catalogue::Load. Items refer to
 * each other by id string, so following a link means another Find.
 */
#include "platform/virtualgoods/StoreAssets.h"
#include "platform/virtualgoods/StoreErrors.h"
#include "VirtualGoodsFixture.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

using platform::virtualgoods::Catalogue;
using platform::virtualgoods::CatalogueException;
using platform::virtualgoods::eEquippingModel;
using platform::virtualgoods::eItemKind;
using platform::virtualgoods::sPrice;

TEST(VirtualGoodsCatalogue, ReadsEveryKindWithItsPriceAndLinks) {
  const auto catalogue = Catalogue::FromJson(virtualgoods_test::TestCatalogueJson());
  EXPECT_EQ(catalogue->GetVersion(), 3);
  ASSERT_EQ(catalogue->GetCurrencies().size(), 2u);
  EXPECT_EQ(catalogue->GetCurrencies()[0]->ItemId, "currency_coins");
  EXPECT_EQ(catalogue->GetGoods().size(), 10u);

  const auto* hat = catalogue->Find("hat_red");
  ASSERT_TRUE(hat);
  EXPECT_EQ(hat->Kind, eItemKind::EquippableGood);
  // Goods of the Category model replace each other within their category, while a Local good such
  // as the scarf is equipped independently of the rest.
  EXPECT_EQ(hat->EquippingModel, eEquippingModel::Category);
  EXPECT_EQ(hat->Name, "Red Hat");
  EXPECT_EQ(hat->Description, "A red hat");
  EXPECT_EQ(hat->Price.Type, sPrice::eType::VirtualItem);
  EXPECT_EQ(hat->Price.CurrencyItemId, "currency_coins");
  EXPECT_EQ(hat->Price.Amount, 100);
  EXPECT_EQ(catalogue->Find("scarf")->EquippingModel, eEquippingModel::Local);

  const auto* noAds = catalogue->Find("no_ads");
  // The type tells which price fields count: CurrencyItemId and Amount for VirtualItem, ProductId
  // and MarketPrice for Market.
  EXPECT_EQ(noAds->Price.Type, sPrice::eType::Market);
  EXPECT_EQ(noAds->Price.ProductId, "no_ads");
  EXPECT_DOUBLE_EQ(noAds->Price.MarketPrice, 1.99);

  EXPECT_EQ(catalogue->Find("coin_pack")->PackItemId, "currency_coins");
  EXPECT_EQ(catalogue->Find("coin_pack")->PackAmount, 500);
  // The chain is linked both ways.
  EXPECT_EQ(catalogue->Find("boots_2")->PrevItemId, "boots_1");
  EXPECT_EQ(catalogue->Find("boots_2")->NextItemId, "boots_3");
  EXPECT_EQ(catalogue->Find("boots_1")->PrevItemId, "");

  ASSERT_EQ(catalogue->GetCategories().size(), 2u);
  EXPECT_EQ(catalogue->GetCategories()[0].Name, "Hats");
  EXPECT_EQ(catalogue->GetCategories()[0].GoodItemIds, (std::vector<std::string>{"hat_red", "hat_blue"}));
  // An unknown id gives a null pointer, not an exception, so a caller must check before
  // dereferencing.
  EXPECT_EQ(catalogue->Find("nothing"), nullptr);
}

struct sFault {
  const char* what;
  const char* json;
  const char* message;  // part of the error
};

// GoogleTest finds this overload by argument-dependent lookup and prints the description for a
// parameter instead of its raw bytes.
void PrintTo(const sFault& fault, std::ostream* os) { *os << fault.what; }

class VirtualGoodsCatalogueFaults : public ::testing::TestWithParam<sFault> {};

TEST_P(VirtualGoodsCatalogueFaults, AreRefusedNamingTheFault) {
  const sFault& fault = GetParam();
  try {
    // Text that is not JSON would make parse throw its own exception type, which the handler below
    // does not catch, so a mistyped case fails instead of counting as a refusal.
    Catalogue::FromJson(nlohmann::json::parse(fault.json));
    FAIL() << fault.what << " was accepted";
  } catch (const CatalogueException& ex) {
    // Matching the message as well as the type keeps a case from passing because its document was
    // refused for some other reason.
    EXPECT_NE(std::string(ex.what()).find(fault.message), std::string::npos) << ex.what();
  }
}

// Each document is cut down to what its fault needs, so absent names or versions must not be what
// gets reported. Ids are shared between currencies and goods, hence the clash over 'c'. In the
// loop, a leads to b and b back to a, so no upgrade is the first; in the case after it, a and b
// both name c as next, which would give c two predecessors.
INSTANTIATE_TEST_SUITE_P(
    Cases, VirtualGoodsCatalogueFaults,
    ::testing::Values(
        sFault{"a shared id", R"({"currencies":[{"itemId":"c"}],"goods":[{"itemId":"c","kind":"lifetime"}]})",
               "'c' is used twice"},
        sFault{"a price in an unknown item",
               R"({"goods":[{"itemId":"g","kind":"lifetime","price":{"currency":"gold","amount":1}}]})",
               "unknown item 'gold'"},
        sFault{"a negative price",
               R"({"currencies":[{"itemId":"c"}],"goods":[{"itemId":"g","kind":"lifetime","price":{"currency":"c","amount":-1}}]})",
               "\"amount\" is not a whole number"},
        sFault{"an unknown kind", R"({"goods":[{"itemId":"g","kind":"hat"}]})", "unknown kind"},
        sFault{"a pack of a pack",
               R"({"currencies":[{"itemId":"c"}],"goods":[{"itemId":"p","kind":"pack","contains":"c","units":2},
                   {"itemId":"q","kind":"pack","contains":"p","units":2}]})",
               "pack 'q'"},
        sFault{"an upgrade of a currency",
               R"({"currencies":[{"itemId":"c"}],"goods":[{"itemId":"u","kind":"upgrade","good":"c"}]})",
               "no lifetime good"},
        sFault{"an upgrade chain that loops",
               R"({"goods":[{"itemId":"g","kind":"lifetime"},{"itemId":"a","kind":"upgrade","good":"g","next":"b"},
                   {"itemId":"b","kind":"upgrade","good":"g","next":"a"}]})",
               "do not form one chain"},
        sFault{"two upgrades before one",
               R"({"goods":[{"itemId":"g","kind":"lifetime"},{"itemId":"a","kind":"upgrade","good":"g","next":"c"},
                   {"itemId":"b","kind":"upgrade","good":"g","next":"c"},{"itemId":"c","kind":"upgrade","good":"g"}]})",
               "follows two upgrades"},
        sFault{"a currency in a category", R"({"currencies":[{"itemId":"c"}],"categories":[{"name":"X","items":["c"]}]})",
               "which is no good"},
        sFault{"a good in two categories",
               R"({"goods":[{"itemId":"g","kind":"lifetime"}],"categories":[{"name":"X","items":["g"]},{"name":"Y","items":["g"]}]})",
               "'g' is in two categories"},
        sFault{"an entry without an id", R"({"goods":[{"kind":"lifetime"}]})", "without \"itemId\""}),
    [](const ::testing::TestParamInfo<sFault>& info) {
      // GoogleTest takes only letters, digits and underscores in a parameter name, so "a shared
      // id" becomes "a_shared_id". Two descriptions that turn into the same name would clash.
      std::string name = info.param.what;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

}  // namespace

namespace {

// The game's catalogue must read; its own tests check what the game relies on in it.
TEST(VirtualGoodsCatalogue, TheShippedCatalogueReads) {
  const auto catalogue = Catalogue::Load(std::string(GAME_CONTENT_DIR) + "/store/catalogue.json");
  // Compared exactly, so a new version number in the shipped catalogue has to be entered here too.
  EXPECT_EQ(catalogue->GetVersion(), 10);
  EXPECT_EQ(catalogue->Find("template_character")->Price.CurrencyItemId, "template_character");
}

}  // namespace
