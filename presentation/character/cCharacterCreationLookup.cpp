/*
 * Builds the character catalogue from JSON and hands out its parts by build and race or at random.
 * FromJson stores the recipes first, because Texture and Material build from them on demand and
 * keep each result under its name. A texture gets its size at once, but its pixels are painted
 * later by a callback holding its own copy of the recipe. Random skins and texture pairs are drawn
 * from the matching entries, while enemy numbers and names come from shuffle bags that leave out
 * the player's slot.
 */
#include "presentation/character/cCharacterCreationLookup.h"

#include "core/cJsonIO.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "presentation/character/cCharacterShader.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using Json = nlohmann::json;

engine::Color ColourOf(const Json& value, const engine::Color& fallback) {
  return engine::Color(cJsonIO::Vec4Or(value, fallback.ToVector()));
}

// Pixel rectangle of a 0..1 rectangle (row 0 at the bottom).
struct PixelRect {
  // x1 and y1 are exclusive: the loops stop before them, so equal edges make an empty rectangle.
  int x0, y0, x1, y1;
};
PixelRect ToPixels(const Json& rect, int w, int h) {
  const glm::vec4 r = cJsonIO::Vec4Or(rect, glm::vec4(0, 0, 1, 1));
  return {std::clamp(static_cast<int>(std::lround(r.x * w)), 0, w), std::clamp(static_cast<int>(std::lround(r.y * h)), 0, h),
          std::clamp(static_cast<int>(std::lround(r.z * w)), 0, w), std::clamp(static_cast<int>(std::lround(r.w * h)), 0, h)};
}

// Mixes in `over` by its own alpha times the coverage. The result's alpha moves towards 1 by the
// same share: 0.5 underneath with a share of 0.5 gives 0.75, so painting never makes a pixel more
// transparent.
engine::Color32 Blend(engine::Color32 under, const engine::Color& over, float coverage) {
  const engine::Color u(under);
  const float a = std::clamp(over.a * coverage, 0.0f, 1.0f);
  return engine::Color(u.r + (over.r - u.r) * a, u.g + (over.g - u.g) * a, u.b + (over.b - u.b) * a,
                       u.a + (1.0f - u.a) * a)
      .ToColor32();
}

// A texture painted from its recipe: a fill, then rectangles, circles, letters and
// grain in order. Masks are painted the same way with pure channel colours.
void PaintPixels(const Json& recipe, engine::Texture2D& texture) {
  const int w = texture.width(), h = texture.height();
  const engine::Color fill = ColourOf(recipe.value("fill", Json()), engine::Color::white());
  std::vector<engine::Color32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h), fill.ToColor32());
  // Pixels are stored row by row: in a texture 4 wide, x 1 and y 2 is element 9. There is no range
  // check here, so the loops below must keep x and y inside the texture.
  auto at = [&](int x, int y) -> engine::Color32& { return pixels[static_cast<size_t>(y * w + x)]; };
  const Json paint = recipe.value("paint", Json::array());
  for (const Json& op : paint) {
    const engine::Color colour = ColourOf(op.value("colour", Json()), engine::Color::white());
    // Text is tested before rect because a text entry carries a rect as well; the other way round
    // it would be painted as a solid block.
    if (op.contains("text")) {
      const PixelRect r = ToPixels(op.value("rect", Json()), w, h);
      const auto font = engine::Font::GetDefault();
      // The requested size follows the rectangle's height but does not go below 8; the fit below
      // then scales the result to the space.
      const auto glyphs = font ? font->RenderText(op["text"].get<std::string>(), std::max(8, r.y1 - r.y0)) : nullptr;
      // Without glyphs, or with an empty rectangle, just this entry is skipped and the later ones
      // still paint.
      if (!glyphs || r.x1 <= r.x0 || r.y1 <= r.y0) continue;
      // Fitted into the rectangle keeping its shape, centred.
      const float scale = std::min(static_cast<float>(r.x1 - r.x0) / glyphs->width(),
                                   static_cast<float>(r.y1 - r.y0) / glyphs->height());
      // Half the spare room goes on each side. Glyphs of 80 by 20 in a 40 by 20 rectangle scale by
      // 0.5 to 40 by 10, so ox adds nothing and oy adds 5.
      const float ox = r.x0 + ((r.x1 - r.x0) - glyphs->width() * scale) * 0.5f;
      const float oy = r.y0 + ((r.y1 - r.y0) - glyphs->height() * scale) * 0.5f;
      for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
          // Goes from target pixel back to glyph pixel, so enlarged text has no holes.
          const int gx = static_cast<int>((x - ox) / scale), gy = static_cast<int>((y - oy) / scale);
          if (gx < 0 || gy < 0 || gx >= glyphs->width() || gy >= glyphs->height()) continue;
          // The glyph image supplies coverage through its alpha alone; the colour is the recipe's.
          at(x, y) = Blend(at(x, y), colour, glyphs->GetPixel(gx, gy).a / 255.0f);
        }
    } else if (op.contains("circle")) {
      // Centre in x and y, radius in z, as fractions of the texture. On a texture that is not
      // square the shape is an ellipse: a radius of 0.25 on 128 by 64 spans 64 by 32 pixels.
      const glm::vec4 c = cJsonIO::Vec4Or(op["circle"], glm::vec4(0.5f, 0.5f, 0.5f, 0.0f));
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          // The added half measures from the pixel's centre, which keeps a centred circle
          // symmetrical.
          const float du = (x + 0.5f) / w - c.x, dv = (y + 0.5f) / h - c.y;
          if (du * du + dv * dv <= c.z * c.z) at(x, y) = Blend(at(x, y), colour, 1.0f);
        }
    } else if (op.contains("rect")) {
      const PixelRect r = ToPixels(op["rect"], w, h);
      for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) at(x, y) = Blend(at(x, y), colour, 1.0f);
    } else if (op.contains("noise")) {
      // Fabric or skin grain: each pixel's colour scaled a little, the same every run.
      const float amount = op["noise"].get<float>();
      // The generator is created anew for this entry, seeded with 1 unless the recipe says
      // otherwise, so the grain does not depend on other textures or on the order they are painted
      // in.
      std::mt19937 random(op.value("seed", 1u));
      std::uniform_real_distribution<float> spread(-amount, amount);
      for (engine::Color32& p : pixels) {
        // One factor for all three channels changes brightness rather than tint: an amount of 0.1
        // gives factors between 0.9 and 1.1. It scales what is already painted, so entries after
        // the noise stay smooth.
        const float k = 1.0f + spread(random);
        engine::Color c(p);
        p = engine::Color(std::clamp(c.r * k, 0.0f, 1.0f), std::clamp(c.g * k, 0.0f, 1.0f),
                          std::clamp(c.b * k, 0.0f, 1.0f), c.a)
                .ToColor32();
      }
    }
  }
  texture.SetPixels32(std::move(pixels));
  texture.Apply();
}

// The texture of a recipe, its size and wrap now and its pixels when first drawn or read:
// the kits' many textures are looked up at the start, most by pages a headless run never draws.
std::shared_ptr<engine::Texture2D> Paint(const Json& recipe) {
  const glm::vec2 size = recipe.is_object() && recipe.contains("size")
                             ? glm::vec2(cJsonIO::Vec4Or(recipe["size"], glm::vec4(64, 64, 0, 0)))
                             : glm::vec2(64, 64);
  // A size of zero or less becomes one pixel.
  const int w = std::max(1, static_cast<int>(size.x)), h = std::max(1, static_cast<int>(size.y));
  // The recipe is captured by value because the callback runs after Paint has returned, when a
  // reference could be dangling.
  auto texture = std::make_shared<engine::Texture2D>(w, h, [recipe](engine::Texture2D& painted) { PaintPixels(recipe, painted); });
  texture->SetWrapMode(recipe.value("repeat", false) ? engine::TextureWrapMode::Repeat : engine::TextureWrapMode::Clamp);
  return texture;
}

// Picks evenly among the matching entries and returns a copy. With no match the result is a
// default T, which for texture pairs means null textures, so callers must expect them. The draw
// relies on Range leaving out its upper bound, as candidates.size() is not a valid index.
template <class T, class Pred>
T RandomWhere(const std::vector<T>& array, Pred matches) {
  std::vector<const T*> candidates;
  for (const T& entry : array)
    if (matches(entry)) candidates.push_back(&entry);
  if (candidates.empty()) return T{};
  return *candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace

std::shared_ptr<cCharacterCreationLookup> cCharacterCreationLookup::Load() {
  const auto lookup = engine::Resources::LoadJson(kPath);
  if (!lookup) {
    engine::Log::Error("[cCharacterCreationLookup] (Load) No lookup at '{0}'", kPath);
    return nullptr;
  }
  // The texture and material files are optional. An empty object takes their place, so loading
  // goes on, and a name looked up in it logs a warning and gives null.
  const auto textures = engine::Resources::LoadJson(kTexturesPath);
  const auto materials = engine::Resources::LoadJson(kMaterialsPath);
  return FromJson(*lookup, textures ? *textures : Json::object(), materials ? *materials : Json::object());
}

std::shared_ptr<cCharacterCreationLookup> cCharacterCreationLookup::FromJson(const Json& json, const Json& textures,
                                                                            const Json& materials) {
  cCharacterShader::RegisterAll();  // the templates draw with them
  auto lookup = std::make_shared<cCharacterCreationLookup>();
  // The recipes must be in place before the first Texture or Material call below. Those calls
  // store a null for a name they can't find, and it would stay there for later lookups.
  lookup->m_TextureRecipes = textures;
  lookup->m_MaterialRecipes = materials;
  cCharacterCreationLookup& l = *lookup;
  auto name = [&json](const char* key) { return json.value(key, std::string()); };
  auto textureList = [&](const char* key) {
    std::vector<TexturePtr> list;
    // A name without a recipe stays in the list as null, so positions still match the JSON. That
    // matters for the number and name lists, where slot 0 is the player's.
    for (const Json& entry : json.value(key, Json::array())) list.push_back(l.Texture(entry.get<std::string>()));
    return list;
  };
  auto pairList = [&](const char* key) {
    std::vector<cBaseNormalTexturePair> list;
    for (const Json& entry : json.value(key, Json::array()))
      list.push_back({entry.value("m_bStrapped", false), l.Texture(entry.value("m_BaseTexture", std::string())),
                      l.Texture(entry.value("m_NormalTexture", std::string()))});
    return list;
  };
  l.m_TestCharacter = name("m_TestCharacter");
  // Templates come out of the shared material store, which is why cCharacterCreation copies one
  // before changing it.
  l.m_BodyMaterialTemplate = l.Material(name("m_BodyMaterialTemplate"));
  l.m_SlimWhiteBodyMesh = name("m_SlimWhiteBodyMesh");
  l.m_SlimBlackBodyMesh = name("m_SlimBlackBodyMesh");
  l.m_LargeWhiteBodyMesh = name("m_LargeWhiteBodyMesh");
  l.m_LargeBlackBodyMesh = name("m_LargeBlackBodyMesh");
  // A missing race reads as 0. The cast does not check the number, so the values in the JSON must
  // match eRace, and reordering that enum would change what existing data means.
  for (const Json& entry : json.value("m_SkinColours", Json::array()))
    l.m_SkinColours.push_back({static_cast<eRace>(entry.value("m_Race", 0)),
                               ColourOf(entry.value("m_SkinColour", Json()), engine::Color::white()),
                               ColourOf(entry.value("m_HairColour", Json()), engine::Color::black()),
                               ColourOf(entry.value("m_LipsColour", Json()), engine::Color::white())});
  for (const Json& entry : json.value("m_BodyTexturePairs", Json::array()))
    l.m_BodyTexturePairs.push_back({static_cast<eRace>(entry.value("m_Race", 0)), entry.value("m_bStrapped", false),
                                    l.Texture(entry.value("m_BaseTexture", std::string())),
                                    l.Texture(entry.value("m_NormalTexture", std::string()))});
  l.m_BodyColourMaskTextures = textureList("m_BodyColourMaskTextures");
  l.m_KitMaterialTemplate = l.Material(name("m_KitMaterialTemplate"));
  l.m_SlimKitMesh = name("m_SlimKitMesh");
  l.m_LargeKitMesh = name("m_LargeKitMesh");
  cJsonIO::Read(json, "m_NameTexCoords", l.m_NameTexCoords);
  l.m_KitTexturePairs = pairList("m_KitTexturePairs");
  l.m_KitColourMaskTextures = textureList("m_KitColourMaskTextures");
  l.m_KitNumberTextues = textureList("m_KitNumberTextues");
  l.m_KitNameTextures = textureList("m_KitNameTextures");
  l.m_GlovesMaterialTemplate = l.Material(name("m_GlovesMaterialTemplate"));
  l.m_GlovesTexturePairs = pairList("m_GlovesTexturePairs");
  l.m_GlovesColourMaskTextures = textureList("m_GlovesColourMaskTextures");
  l.m_BootsMaterialTemplate = l.Material(name("m_BootsMaterialTemplate"));
  l.m_BootsTexturePairs = pairList("m_BootsTexturePairs");
  l.m_BootsColourMaskTextures = textureList("m_BootsColourMaskTextures");
  l.m_HelmetMaterialTemplate = l.Material(name("m_HelmetMaterialTemplate"));
  l.m_HelmetColourMaskTextures = textureList("m_HelmetColourMaskTextures");
  // The member's own default is the fallback, so a lookup without this entry keeps it.
  l.m_SurgeModeColour = ColourOf(json.value("m_SurgeModeColour", Json()), l.m_SurgeModeColour);
  return lookup;
}

cCharacterSkinColour cCharacterCreationLookup::GetRandomSkinColour(eRace race) const {
  return RandomWhere(m_SkinColours, [race](const cCharacterSkinColour& s) { return s.m_Race == race; });
}

cBodyTexturePair cCharacterCreationLookup::GetRandomBodyTexturePair(eRace race, bool strapped) const {
  return RandomWhere(m_BodyTexturePairs,
                     [&](const cBodyTexturePair& p) { return p.m_Race == race && p.m_bStrapped == strapped; });
}

// The strap flag must match exactly, with no fallback to the other kind: a list of unstrapped
// pairs gives an empty pair when straps are asked for.
cBaseNormalTexturePair cCharacterCreationLookup::GetRandomFromArrayWithStrapsCheck(
    const std::vector<cBaseNormalTexturePair>& array, bool strapped) {
  return RandomWhere(array, [strapped](const cBaseNormalTexturePair& p) { return p.m_bStrapped == strapped; });
}

cBaseNormalTexturePair cCharacterCreationLookup::GetRandomKitTexturePair(bool strapped) const {
  return GetRandomFromArrayWithStrapsCheck(m_KitTexturePairs, strapped);
}
cBaseNormalTexturePair cCharacterCreationLookup::GetRandomGlovesTexturePair(bool strapped) const {
  return GetRandomFromArrayWithStrapsCheck(m_GlovesTexturePairs, strapped);
}
cBaseNormalTexturePair cCharacterCreationLookup::GetRandomBootsTexturePair(bool strapped) const {
  return GetRandomFromArrayWithStrapsCheck(m_BootsTexturePairs, strapped);
}
TexturePtr cCharacterCreationLookup::GetRandomBodyColourTexture() const { return GetRandomFromArray(m_BodyColourMaskTextures); }
TexturePtr cCharacterCreationLookup::GetRandomKitColourTexture() const { return GetRandomFromArray(m_KitColourMaskTextures); }
TexturePtr cCharacterCreationLookup::GetRandomGlovesColourTexture() const {
  return GetRandomFromArray(m_GlovesColourMaskTextures);
}
TexturePtr cCharacterCreationLookup::GetRandomBootsColourTexture() const {
  return GetRandomFromArray(m_BootsColourMaskTextures);
}
TexturePtr cCharacterCreationLookup::GetRandomHelmetColourTexture() const {
  return GetRandomFromArray(m_HelmetColourMaskTextures);
}

// Returns a reference, so the empty name has to be static to outlive the call. NOOF for either
// argument gives that empty name. After that, a build other than SLIM takes the large meshes and a
// race other than WHITE the black ones, so a new enum value would land there unnoticed.
const std::string& cCharacterCreationLookup::GetBodyMesh(eBuild build, eRace race) const {
  static const std::string none;
  if (build == eBuild::NOOF || race == eRace::NOOF) return none;
  if (build == eBuild::SLIM) return race == eRace::WHITE ? m_SlimWhiteBodyMesh : m_SlimBlackBodyMesh;
  return race == eRace::WHITE ? m_LargeWhiteBodyMesh : m_LargeBlackBodyMesh;
}

// The kit mesh depends on the build alone and follows the same rule for NOOF.
const std::string& cCharacterCreationLookup::GetKitMesh(eBuild build) const {
  static const std::string none;
  if (build == eBuild::NOOF) return none;
  return build == eBuild::SLIM ? m_SlimKitMesh : m_LargeKitMesh;
}

namespace {
// The textures are rendered at start-up and again when they change, so a bag made
// from the arrays as they first were would hand out none or stale ones for good: it is
// filled again from the arrays each round, and at once when they no longer hold what
// it holds.
TexturePtr NextOfBag(std::optional<cShuffleBag<TexturePtr>>& bag, const std::vector<TexturePtr>& slots) {
  // An empty list has no slot to step over, and moving past its end would be undefined, hence the
  // 0.
  const auto others = slots.begin() + (slots.empty() ? 0 : 1);  // slot 0 is the player's
  auto refill = [&] {
    bag->Clear();
    for (auto it = others; it != slots.end(); ++it) bag->Add(*it);
  };
  if (!bag) bag.emplace();
  // The bag should hold the list without slot 0, so 12 slots call for 11 elements; another count
  // means textures were added or removed.
  if (bag->HasFinished() || bag->GetNumberOfElements() != slots.end() - others) refill();
  TexturePtr next = bag->GetNext();
  // Textures replaced one for one leave the count unchanged, so the drawn texture itself is looked
  // up among the current slots. A stale one causes a refill and a second draw.
  if (std::find(others, slots.end(), next) == slots.end()) {
    refill();
    next = bag->GetNext();
  }
  return next;
}
}  // namespace

// Numbers and names have separate bags, so an enemy's number and name are drawn independently and
// need not come from the same slot.
TexturePtr cCharacterCreationLookup::GetRandomEnemyNumberTexture() {
  return NextOfBag(m_RandomEnemyNumberTexBag, m_KitNumberTextues);
}
TexturePtr cCharacterCreationLookup::GetRandomEnemyNameTexture() {
  return NextOfBag(m_RandomEnemyNameTexBag, m_KitNameTextures);
}

TexturePtr cCharacterCreationLookup::Texture(const std::string& name) {
  if (name.empty()) return nullptr;
  if (auto it = m_Textures.find(name); it != m_Textures.end()) return it->second;
  if (!m_TextureRecipes.is_object() || !m_TextureRecipes.contains(name)) {
    engine::Log::Warning("[cCharacterCreationLookup] (Texture) No texture named \"{0}\"", name);
    // The null is stored as well, so an unknown name warns on its first lookup and later ones
    // return the null quietly.
    return m_Textures[name] = nullptr;
  }
  // Keeping the texture under its name lets lists and materials that use the same name share it,
  // and it is painted from one recipe.
  return m_Textures[name] = Paint(m_TextureRecipes[name]);
}

std::shared_ptr<engine::Material> cCharacterCreationLookup::Material(const std::string& name) {
  if (name.empty()) return nullptr;
  if (auto it = m_Materials.find(name); it != m_Materials.end()) return it->second;
  // Callers of the same name get the same object, so changing the result changes it for the others
  // too. A failed build is stored as null and not tried again.
  return m_Materials[name] = BuildMaterial(name, 0);
}

// A material recipe: a shader, or another material to start from, then its values.
std::shared_ptr<engine::Material> cCharacterCreationLookup::BuildMaterial(const std::string& name, int depth) {
  const Json* recipe = nullptr;
  // The loop does not stop at the first hit, so a name present in both groups takes its recipe
  // from \"templates\".
  for (const char* group : {"materials", "templates"})
    if (m_MaterialRecipes.is_object() && m_MaterialRecipes.contains(group) && m_MaterialRecipes[group].contains(name))
      recipe = &m_MaterialRecipes[group][name];
  // Depth starts at 0, which allows a chain of five recipes. The limit ends recipes that name each
  // other as templates; the level above the refused one then starts from its shader instead.
  if (!recipe || depth > 4) {
    engine::Log::Warning("[cCharacterCreationLookup] (Material) No material named \"{0}\"", name);
    return nullptr;
  }
  std::shared_ptr<engine::Material> material;
  if (recipe->contains("template")) {
    // Calls BuildMaterial and not Material so that the depth is carried along; the base is built
    // for this use and not stored under its own name.
    const auto base = BuildMaterial((*recipe)["template"].get<std::string>(), depth + 1);
    if (base) material = std::make_shared<engine::Material>(*base);
  }
  // Reached without a template or when it could not be built. A recipe whose template works does
  // not use its own shader entry.
  if (!material) material = std::make_shared<engine::Material>(recipe->value("shader", std::string("Simple Lit")));
  // Kept in a named variable because value() returns a temporary and items() merely refers to it;
  // looping over the two calls chained together could read a destroyed object. The textures and
  // floats below follow the same pattern.
  const Json colours = recipe->value("colours", Json::object());
  // Applied after the base was copied, so the recipe's own values replace those of its template
  // and the rest carry over.
  for (const auto& [property, value] : colours.items()) material->SetColor(property, ColourOf(value, engine::Color::white()));
  const Json textures = recipe->value("textures", Json::object());
  for (const auto& [property, value] : textures.items()) material->SetTexture(property, Texture(value.get<std::string>()));
  const Json floats = recipe->value("floats", Json::object());
  for (const auto& [property, value] : floats.items()) material->SetFloat(property, value.get<float>());
  return material;
}
