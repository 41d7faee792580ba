/*
 * Checks a device that runs shader passes, by exact pixel values and by the device's own counters.
 * The tests blit a source image into a render target, with or without a material, either at once
 * or collected between BeginPassGroup and EndPassGroup, and then compare the pixels. Stats tells
 * how many passes, copies and read-backs really ran, which is how a skipped pass becomes visible.
 * Each device test makes its own Device, so the counts do not carry over from one test to another.
 */
#include "engine/core/Errors.h"
#include "engine/gfx/Device.h"
#include "engine/gfx/FillShader.h"
#include "engine/gfx/OverShader.h"
#include "engine/gfx/ShaderProperty.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace engine;
using namespace engine::gfx;

namespace {
// Adds the pass number + 1 to the red channel of every pixel, so the order and
// count of passes shows in the result.
class CountingShader : public Shader {
public:
    CountingShader() : Shader("Counting") {}
    int PassCount() const override { return 3; }
    // The shader may touch only the rows from y0 up to but not including y1, so the device is free
    // to split one pass into several bands.
    void Run(const PassContext& context, int pass, int y0, int y1) const override {
        for (int y = y0; y < y1; ++y) {
            Pixel* row = context.target.Row(y);
            // Multiplying by 4 first gives each pass its own base-4 digit. From 0 the three passes
            // give 1, 6 and 27; another order or a repeated pass would end in a different number.
            for (int x = 0; x < context.target.Width(); ++x) row[x] = row[x] * 4 + static_cast<Pixel>(pass + 1);
        }
    }
};

std::shared_ptr<Image> Gradient(int w, int h) {
    auto image = std::make_shared<Image>(w, h);
    // Alpha varies along with the colours, so blending meets clear, translucent and nearly opaque
    // pixels. At (3, 2) the values are 21, 6, 90 and an alpha of 185.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image->Row(y)[x] = PackPixel(static_cast<std::uint32_t>(x * 7 % 256), static_cast<std::uint32_t>(y * 3 % 256), 90,
                                                                   static_cast<std::uint32_t>((x + y) * 37 % 256));
    return image;
}
} // namespace

TEST(Device, BlitRunsOnePassOrAllPassesInOrder) {
    Device device;
    auto target = device.CreateRenderTarget(4, 2, PixelFormat::R8G8B8A8_UNorm);
    Material material(std::make_shared<CountingShader>());
    Image white(1, 1);
    device.Blit(white, *target, material);
    EXPECT_EQ(target->PixelAt(3, 1), (1u * 4 + 2) * 4 + 3);
    EXPECT_EQ(device.Stats().passes, 3);
    // The last argument selects a single pass. Pass 1 runs on top of the earlier result, 27 x 4 +
    // 2 = 110, and the count rises by one only.
    device.Blit(white, *target, material, 1);
    EXPECT_EQ(target->PixelAt(0, 0), ((1u * 4 + 2) * 4 + 3) * 4 + 2);
    EXPECT_EQ(device.Stats().passes, 4);
    // Valid pass numbers are 0 to 2, so the pass count itself is already out of range.
    EXPECT_THROW(device.Blit(white, *target, material, 3), ArgumentOutOfRangeError);
}

TEST(Device, RenderTargetsOnlyInFormatsTheDeviceRendersTo) {
    Device device;
    EXPECT_THROW(device.CreateRenderTarget(4, 4, PixelFormat::R16G16B16A16_SFloat), InvalidOperationError);
    EXPECT_THROW(device.CreateRenderTarget(0, 4, PixelFormat::R8G8B8A8_UNorm), ArgumentOutOfRangeError);
    EXPECT_TRUE(device.Capabilities().Supports(PixelFormat::R8G8B8A8_UNorm, FORMAT_USAGE_RENDER | FORMAT_USAGE_BLEND));
    // Masking leaves just this one flag, so the comparison pins its numeric value and shows that
    // it is set.
    EXPECT_EQ(device.Capabilities().copySupport & COPY_RENDER_TARGET_TO_TEXTURE, 16u);
}

TEST(Device, GroupedPassesGiveTheSameResultAsPassesOneByOne) {
    // A width that leaves a short last band.
    const int w = 700, h = 37;
    auto lines = Gradient(w, h);
    auto paint = Gradient(w / 2, h / 3); // another size: the resampling path
    Device device;
    // A render target half opaque, half clear, drawn last: the passes before it
    // may skip what it hides, and the result must not change.
    auto cover = device.CreateRenderTarget(w, h, PixelFormat::R8G8B8A8_UNorm);
    device.Blit(*Gradient(w, h), *cover);
    // Makes a checkerboard of cells 50 wide and 5 high. At (60, 3) the sum 1 + 0 is odd and the
    // pixel becomes opaque; at (60, 7) the sum 1 + 1 is even and it becomes clear.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) cover->Row(y)[x] = (x / 50 + y / 5) % 2 ? (cover->Row(y)[x] | 0xFF000000u) : 0u;
    auto fill = std::make_shared<FillShader>();
    auto over = std::make_shared<OverShader>();
    Material background(fill), layer(over);
    background.SetColor("_Color", Color(0.2f, 0.4f, 0.6f, 1));
    Image white(1, 1);

    // The blit that prepared the cover must not be counted, or the total at the end would not be
    // 10.
    device.ResetStats();
    auto direct = device.CreateRenderTarget(w, h, PixelFormat::R8G8B8A8_UNorm);
    device.Blit(white, *direct, background);
    device.Blit(*paint, *direct, layer);
    device.Blit(*cover, *direct, layer);
    device.Blit(*lines, *direct, layer);
    device.Blit(*cover, *direct, layer);

    auto grouped = device.CreateRenderTarget(w, h, PixelFormat::R8G8B8A8_UNorm);
    device.BeginPassGroup(*grouped);
    device.Blit(white, *grouped, background);
    device.Blit(*paint, *grouped, layer);
    device.Blit(*cover, *grouped, layer);
    device.Blit(*lines, *grouped, layer);
    device.Blit(*cover, *grouped, layer);
    // The background fill is opaque, so a pixel that is still 0 proves that the blits were only
    // recorded.
    EXPECT_EQ(grouped->PixelAt(0, 0), 0u) << "nothing runs before the group ends";
    device.EndPassGroup();

    ASSERT_EQ(direct->PixelCount(), grouped->PixelCount());
    EXPECT_EQ(0, std::memcmp(direct->Data(), grouped->Data(), direct->PixelCount() * sizeof(Pixel)));
    // Five passes ran directly and five in the group. The cover is clear in half of its cells, so
    // it does not replace the target and no pass before it may be dropped as a whole.
    EXPECT_EQ(device.Stats().passes, 10);
}

TEST(Device, CopiesNeedTheCapabilityAndReadBackClipsToBothSides) {
    Device device;
    auto target = device.CreateRenderTarget(4, 4, PixelFormat::R8G8B8A8_UNorm);
    auto source = Gradient(4, 4);
    device.Blit(*source, *target);
    Image out(4, 4);
    device.CopyTexture(*target, out);
    EXPECT_EQ(out.PixelAt(3, 2), source->PixelAt(3, 2));
    EXPECT_EQ(device.Stats().copies, 1);

    Image small(2, 2);
    // A plain copy needs equal sizes and refuses 4 x 4 into 2 x 2. ConvertTexture accepts the same
    // pair and is counted separately.
    EXPECT_THROW(device.CopyTexture(*target, small), InvalidOperationError);
    device.ConvertTexture(*target, small);
    EXPECT_EQ(device.Stats().convertingCopies, 1);

    auto caps = DeviceCapabilities::Host();
    // Clears this one flag and leaves the others, so the copy that succeeded above must now be
    // refused for the missing capability alone.
    caps.copySupport &= ~static_cast<std::uint32_t>(COPY_RENDER_TARGET_TO_TEXTURE);
    device.SetCapabilities(caps);
    EXPECT_THROW(device.CopyTexture(*target, out), InvalidOperationError);

    EXPECT_THROW(device.ReadPixels({0, 0, 4, 4}, small, 0, 0), InvalidOperationError) << "no active target";
    device.SetActiveTarget(target);
    // Wipes what the conversion left behind, so the pixel compared next can only come from
    // ReadPixels.
    small.Fill(Color::Clear());
    device.ReadPixels({0, 0, 4, 4}, small, 0, 0);
    EXPECT_EQ(small.PixelAt(1, 1), source->PixelAt(1, 1));
    // Reading starts at (2, 2) and writing at (1, 1), where just one pixel of the 2 x 2
    // destination is left. Only that pixel may change, and (0, 0) keeps the value of the previous
    // read.
    device.ReadPixels({2, 2, 2, 2}, small, 1, 1);
    EXPECT_EQ(small.PixelAt(1, 1), source->PixelAt(2, 2));
    EXPECT_EQ(small.PixelAt(0, 0), source->PixelAt(0, 0)) << "outside the written part";
    // The call refused for lack of an active target is not counted.
    EXPECT_EQ(device.Stats().readBacks, 2);
}

TEST(Material, SwitchingShaderKeepsInputs) {
    auto fill = std::make_shared<FillShader>();
    auto over = std::make_shared<OverShader>();
    Material m(fill);
    auto tex = std::make_shared<Image>(2, 2);
    m.SetTexture("_MaskTex", tex);
    m.SetFloat("_Blend", 0.25f);
    m.SetVector("_FocusCenter", {1, 2, 0, 0});
    const Color colors[] = {Color::White(), Color::Clear()};
    m.SetColorArray(ShaderProperty::ID("_MaskColors"), colors);
    m.SetShader(over);
    EXPECT_EQ(m.GetShader(), over);
    // Inputs belong to the material under their property id and not to the shader, so they outlive
    // the switch. Setting by name and reading by id must reach the same entry.
    EXPECT_EQ(m.GetTexture(ShaderProperty::ID("_MaskTex")), tex.get());
    EXPECT_EQ(m.GetFloat("_Blend"), 0.25f);
    EXPECT_EQ(m.GetVector(ShaderProperty::ID("_FocusCenter")).y, 2.0f);
    EXPECT_EQ(m.GetColorArray(ShaderProperty::ID("_MaskColors")).size(), 2u);
    EXPECT_FALSE(m.HasProperty(ShaderProperty::ID("_Unset")));
    EXPECT_EQ(m.GetFloat("_Unset", 3.0f), 3.0f);
}

TEST(Device, GroupedPassesBeforeAFullReplacementDoNotRun) {
    Device device;
    auto target = device.CreateRenderTarget(8, 8, PixelFormat::R8G8B8A8_UNorm);
    Material layer(std::make_shared<OverShader>()), fill(std::make_shared<FillShader>());
    fill.SetColor("_Color", Color(1, 0, 0, 1));
    auto lines = Gradient(8, 8);
    Image white(1, 1);
    device.BeginPassGroup(*target);
    device.Blit(*lines, *target, layer);
    device.Blit(white, *target, fill);
    device.Blit(*lines, *target, layer);
    device.EndPassGroup();
    // The opaque fill overwrites the whole target, so the layer recorded before it has no effect
    // and is dropped; the fill and the second layer remain.
    EXPECT_EQ(device.Stats().passes, 2);
    Image expected(8, 8);
    expected.Fill(Color(1, 0, 0, 1));
    // The 8 x 8 image is blended as one row of 64 pixels, which relies on its rows lying next to
    // each other in memory.
    BlendOverRow(expected.Data(), lines->Data(), 64);
    EXPECT_EQ(0, std::memcmp(expected.Data(), target->Data(), 64 * sizeof(Pixel)));
}
