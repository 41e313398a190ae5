// The null renderer, snapshot requests and PNG files.
#include "support/RenderTestSupport.h"

#include "engine/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "support/LogCapture.h"

#include <filesystem>

using namespace engine;

TEST(NullRenderer, SaysSoOnceAndDrawsNothing) {
  LogCapture log;
  // Asked for twice, because the notice must appear in the log once and not per call.
  GraphicsDevice::Initialize({.backend = GraphicsBackend::Null});
  GraphicsDevice::Initialize({.backend = GraphicsBackend::Null});
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const auto& l) { return l.text.find("null renderer") != std::string::npos; }),
            1);
  EXPECT_FALSE(GraphicsDevice::isActive());

  // Everything still answers, with neutral values.
  RenderTexture target(4, 4);
  EXPECT_FALSE(target.Create());
  EXPECT_TRUE(target.ReadPixels().empty());
  Material material("Unlit/Color");
  // Clears what earlier tests in this process may have counted, so the zero below speaks for this
  // draw alone.
  Graphics::ResetStatistics();
  Graphics::DrawMesh(*Mesh::GetPrimitive(PrimitiveType::Cube), glm::mat4(1.0f), material);
  EXPECT_EQ(Graphics::drawCalls(), 0);
  GraphicsDevice::Shutdown();
}

TEST(SnapshotRequest, ParsesFrameAndPngFile) {
  struct Case {
    const char* text;
    bool ok;
    int frame;
    const char* file;
  };
  // A request is a frame number, a colon and a file name ending in .png. Frames count from 1, so 0
  // and negative numbers are refused, as are a missing colon and an empty name.
  const Case cases[] = {
      {"300:run.png", true, 300, "run.png"},
      {"1:out/dir/a.png", true, 1, "out/dir/a.png"},
      {"0:run.png", false, 0, ""},
      {"-5:run.png", false, 0, ""},
      {"x:run.png", false, 0, ""},
      {"30run.png", false, 0, ""},
      {"30:run.jpg", false, 0, ""},
      {"30:", false, 0, ""},
  };
  for (const Case& c : cases) {
    auto r = SnapshotRequest::Parse(c.text);
    // This must be an ASSERT: the lines below dereference the result, which is empty when parsing
    // failed.
    ASSERT_EQ(r.has_value(), c.ok) << c.text;
    if (!c.ok) continue;
    EXPECT_EQ(r->frame, c.frame);
    EXPECT_EQ(r->file, c.file);
  }
}

TEST(PngFile, WritesAndReadsBackBottomRowFirst) {
  const auto dir = std::filesystem::temp_directory_path() / "render_png_test";
  std::filesystem::create_directories(dir);
  const auto file = dir / "two.png";
  // The first two pixels are the bottom row. Alphas of 128 and 4 would expose a writer that drops
  // alpha or multiplies the colours by it.
  const std::vector<Color32> pixels = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 128}, {1, 2, 3, 4}};
  ASSERT_TRUE(PngFile::Write(file, 2, 2, pixels));
  int w = 0, h = 0;
  std::vector<Color32> read;
  ASSERT_TRUE(PngFile::Read(file, w, h, read));
  EXPECT_EQ(w, 2);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(read, pixels);
  // A size that does not match the pixels writes nothing.
  EXPECT_FALSE(PngFile::Write(dir / "bad.png", 3, 2, pixels));
  // 3 x 2 needs six pixels and only four were given; the refusal must come before a file is
  // created.
  EXPECT_FALSE(std::filesystem::exists(dir / "bad.png"));
  // Write does not create missing folders, it fails.
  EXPECT_FALSE(PngFile::Write(dir / "missing-folder" / "x.png", 2, 2, pixels));
  // In memory, the same bytes as the file.
  const std::vector<uint8_t> bytes = PngFile::Encode(2, 2, pixels);
  ASSERT_GT(bytes.size(), 8u);
  // A PNG signature holds the letters "PNG" from its second byte on.
  EXPECT_EQ(bytes[1], 'P');
  EXPECT_EQ(bytes.size(), std::filesystem::file_size(file));
  EXPECT_TRUE(PngFile::Encode(3, 2, pixels).empty());
  std::filesystem::remove_all(dir);
}

TEST_F(HeadlessRenderTest, ModuleWritesTheSnapshotOfItsFrame) {
  const auto file = std::filesystem::temp_directory_path() / "render_snapshot_test.png";
  // A file left by an earlier run would make the check after the first frame fail.
  std::filesystem::remove(file);
  // The module opens its own device; give it back to the suite afterwards.
  auto* module = m_Engine->AddModule(std::make_unique<RenderModule>(
      GraphicsDevice::Settings{.backend = GraphicsBackend::Headless, .width = 40, .height = 30}));
  // Frames count from 1, so the first Frame call below must leave no file and the second must
  // write it.
  module->AddSnapshot({2, file.string()});
  m_Engine->Frame(1.0f / 60.0f);
  EXPECT_FALSE(std::filesystem::exists(file));
  m_Engine->Frame(1.0f / 60.0f);
  ASSERT_EQ(module->writtenSnapshots().size(), 1u);
  int w = 0, h = 0;
  std::vector<Color32> read;
  ASSERT_TRUE(PngFile::Read(file, w, h, read));
  EXPECT_EQ(w, 40);
  EXPECT_EQ(h, 30);
  EXPECT_TRUE(Near(read[0], {0, 0, 0, 255}));  // no camera: black
  std::filesystem::remove(file);
  // The engine goes first, and its module with it; only then is the suite's own device set up
  // again.
  m_Engine.reset();
  SetUpTestSuite();
}

TEST_F(HeadlessRenderTest, ADeviceOpenedOnFirstUseWaitsForTheFirstFrameDrawnOrReadBack) {
  const auto file = std::filesystem::temp_directory_path() / "render_first_use_test.png";
  std::filesystem::remove(file);
  std::vector<std::string> opened;
  // Collects the line logged when a context opens, so the size of the vector tells how many times
  // that happened.
  const int sink = Log::AddSink([&](LogLevel, const std::string& line) {
    if (line.starts_with("[Render] OpenGL")) opened.push_back(line);
  });
  auto* module = m_Engine->AddModule(std::make_unique<RenderModule>(GraphicsDevice::Settings{
      .backend = GraphicsBackend::Headless, .width = 40, .height = 30, .openOnFirstUse = true}));
  // Without this every frame would draw and open the device at frame 1. Now the snapshot at frame
  // 3 is the first thing to need it.
  module->SetRenderEveryFrame(false);
  module->AddSnapshot({3, file.string()});
  m_Engine->Frame(1.0f / 60.0f);
  m_Engine->Frame(1.0f / 60.0f);
  // Until it is really opened, the device reports the null backend, although a headless one was
  // asked for.
  EXPECT_EQ(GraphicsDevice::backend(), GraphicsBackend::Null);
  EXPECT_EQ(GraphicsDevice::screenWidth(), 40);  // the size is known before the context
  EXPECT_TRUE(opened.empty());
  m_Engine->Frame(1.0f / 60.0f);
  EXPECT_EQ(GraphicsDevice::backend(), GraphicsBackend::Headless);
  EXPECT_EQ(opened.size(), 1u);
  int w = 0, h = 0;
  std::vector<Color32> read;
  ASSERT_TRUE(PngFile::Read(file, w, h, read));
  EXPECT_EQ(w, 40);
  EXPECT_TRUE(Near(read[0], {0, 0, 0, 255}));
  std::filesystem::remove(file);

  // A read-back opens it as well.
  GraphicsDevice::Initialize({.backend = GraphicsBackend::Headless, .width = 8, .height = 4, .openOnFirstUse = true});
  EXPECT_EQ(GraphicsDevice::backend(), GraphicsBackend::Null);
  // The read-back itself opens the device and still returns a full result, 8 * 4 = 32 pixels.
  EXPECT_EQ(Graphics::ReadPixels(0, 0, 8, 4).size(), 32u);
  EXPECT_EQ(GraphicsDevice::backend(), GraphicsBackend::Headless);
  Log::RemoveSink(sink);
  // One line from the module's device and one from the device opened by the read-back.
  EXPECT_EQ(opened.size(), 2u);
  m_Engine.reset();
  SetUpTestSuite();
}

TEST_F(HeadlessRenderTest, ALoweredResolutionShrinksOnlyThe3DViewUntilReset) {
  GraphicsDevice::SetResolution(32, 16);
  EXPECT_EQ(GraphicsDevice::screenWidth(), 64) << "the screen, and the interface on it, keep their size";
  EXPECT_EQ(GraphicsDevice::screenHeight(), 48);
  EXPECT_EQ(GraphicsDevice::sceneWidth(), 32);
  EXPECT_EQ(GraphicsDevice::sceneHeight(), 16);
  ASSERT_NE(GraphicsDevice::sceneTarget(), nullptr);
  EXPECT_EQ(GraphicsDevice::sceneTarget()->width(), 32);
  // A null target means the screen, 64 wide, and not the smaller scene target.
  Graphics::SetRenderTarget(nullptr);
  EXPECT_EQ(Graphics::targetWidth(), 64);
  // Never larger than the screen: a size above it draws the 3D view at the screen's.
  GraphicsDevice::SetResolution(640, 480);
  EXPECT_EQ(GraphicsDevice::sceneWidth(), 64);
  // At the screen's own size there is no separate scene target, so callers have to expect null
  // here.
  EXPECT_EQ(GraphicsDevice::sceneTarget(), nullptr);
  // Zero by zero is the reset: the 3D view goes back to following the screen.
  GraphicsDevice::SetResolution(0, 0);
  EXPECT_EQ(GraphicsDevice::sceneWidth(), 64);
  EXPECT_EQ(GraphicsDevice::sceneHeight(), 48);
  EXPECT_EQ(GraphicsDevice::sceneTarget(), nullptr);
}

TEST(Texture2D, ContentImagesLoadOnceWhileHeld) {
  const auto dir = std::filesystem::temp_directory_path() / "render_content_test";
  std::filesystem::create_directories(dir / "ui");
  ASSERT_TRUE(PngFile::Write(dir / "ui" / "dot.png", 1, 2, {{10, 20, 30, 255}, {40, 50, 60, 128}}));
  Application::SetContentPath(dir.string());
  auto first = Texture2D::LoadContent("ui/dot.png");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->height(), 2);
  // The file was written bottom row first, so y = 1 is the second pixel given above.
  EXPECT_EQ(first->GetPixel(0, 1), Color32(40, 50, 60, 128));
  // The same object comes back, not an equal copy, while first still holds it.
  EXPECT_EQ(Texture2D::LoadContent("ui/dot.png"), first);
  // A missing file gives a null pointer, so callers have to check the result.
  EXPECT_EQ(Texture2D::LoadContent("ui/missing.png"), nullptr);
  std::filesystem::remove_all(dir);
}

// A texture made with its fill starts empty on a clear background and paints once, when
// first read; the fill may read what it paints. Made without one, it is clear at once.
TEST(Texture2D, ATextureMadeWithItsFillPaintsOnceWhenFirstRead) {
  int fills = 0;
  Texture2D painted(3, 2, [&fills](Texture2D& self) {
    ++fills;
    // Reading inside the fill must see the clear background and must not start the fill again,
    // which would recurse without end.
    EXPECT_EQ(self.GetPixel(2, 1), Color32(0, 0, 0, 0));
    self.SetPixel(2, 1, {1, 2, 3, 4});
    self.SetPixel(0, 0, self.GetPixel(2, 1));
  });
  // Asking whether a fill is waiting does not run it, as the count of zero below shows.
  EXPECT_TRUE(painted.HasDeferredFill());
  EXPECT_EQ(fills, 0);
  // This read triggers the fill. The pixel was copied from (2, 1) inside it, which proves the fill
  // saw its own writes.
  EXPECT_EQ(painted.GetPixel(0, 0), Color32(1, 2, 3, 4));
  EXPECT_EQ(painted.GetPixels32().size(), 6u);
  EXPECT_EQ(fills, 1);

  // An empty function counts as no fill, so nothing is deferred and the pixels are clear from the
  // start.
  Texture2D clear(2, 2, std::function<void(Texture2D&)>());
  EXPECT_FALSE(clear.HasDeferredFill());
  EXPECT_EQ(clear.GetPixels32(), std::vector<Color32>(4, Color32(0, 0, 0, 0)));
}

// The render step runs ahead only the fills that draw; a painted picture waits until it
// is read or bound, so a page built now is painted when it is first shown.
TEST(Texture2D, TheRenderStepRunsAheadOnlyTheFillsThatRender) {
  std::vector<std::string> ran;
  Texture2D painted(2, 2, [&ran](Texture2D&) { ran.push_back("painted"); });
  Texture2D rendered(2, 2);
  // Set without a kind of work, a fill counts as one that renders; a fill given to the constructor
  // counts as one that paints.
  rendered.SetDeferredFill([&ran](Texture2D&) { ran.push_back("rendered"); });
  Texture2D repainted(2, 2);
  repainted.SetDeferredFill([&ran](Texture2D&) { ran.push_back("repainted: never"); });
  // Replaces the fill set just before, which must then never run, and marks the new one as
  // painting so that it waits for a read.
  repainted.SetDeferredFill([&ran](Texture2D&) { ran.push_back("repainted"); }, Texture2D::FillWork::Paints);

  Texture2D::RunDeferredFills();
  EXPECT_EQ(ran, std::vector<std::string>{"rendered"});
  EXPECT_TRUE(painted.HasDeferredFill());
  EXPECT_TRUE(repainted.HasDeferredFill());
  // Each read runs the fill of its own texture only, so the order in ran follows the order of
  // these two calls.
  painted.GetPixels32();
  repainted.GetPixels32();
  EXPECT_EQ(ran, (std::vector<std::string>{"rendered", "painted", "repainted"}));
}
