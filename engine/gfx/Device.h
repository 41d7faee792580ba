#pragma once

#include "engine/gfx/DeviceCapabilities.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTarget.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::gfx {

struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;
};

// Counters of the work a device did; tests read which path an operation took.
struct DeviceStats {
    std::int64_t blits = 0;       // full-target blits, with or without shader
    std::int64_t passes = 0;      // shader passes run by blits
    std::int64_t copies = 0;      // direct copies
    std::int64_t convertingCopies = 0;
    std::int64_t readBacks = 0;
};

// The graphics device. It runs on the CPU: every full-target pass is a shader
// class looping over rows of RGBA8 pixels.
class Device {
public:
    explicit Device(DeviceCapabilities capabilities = DeviceCapabilities::Host());
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    // The device of the process, used where no other is handed over.
    static Device& Default();

    const DeviceCapabilities& Capabilities() const { return capabilities_; }
    void SetCapabilities(const DeviceCapabilities& capabilities) { capabilities_ = capabilities; }

    // Fails when the device cannot render to the format.
    std::shared_ptr<RenderTarget> CreateRenderTarget(int width, int height, PixelFormat format);

    // Plain copy-blit of the source over the whole target, resampling when sizes differ.
    void Blit(const Texture& source, RenderTarget& target);
    // Full-target blit through the material's shader: one pass, or all passes in order when pass < 0.
    void Blit(const Texture& source, RenderTarget& target, const Material& material, int pass = -1);

    // Direct copy between textures of equal size.
    void CopyTexture(const Texture& source, Texture& destination);
    // Copy that resamples (bilinear) to the destination's size.
    void ConvertTexture(const Texture& source, Texture& destination);

    void SetActiveTarget(std::shared_ptr<RenderTarget> target) { active_ = std::move(target); }
    const std::shared_ptr<RenderTarget>& ActiveTarget() const { return active_; }
    // Reads a rectangle of the active target into the image at (dx, dy); the
    // part that falls outside either is skipped.
    void ReadPixels(const RectInt& rect, Image& destination, int dx, int dy);

    // Between these calls, shader blits into `target` are queued and then run
    // band by band of rows, so the target's rows stay in cache across passes, as
    // a tiled GPU does. When every queued pass has a row form they all run in
    // one sweep, row by row over a row buffer written to the target once.
    // Otherwise consecutive passes of a shader that fuses them run as one sweep
    // over all rows. Blits that read the target or draw
    // elsewhere run the queue first.
    void BeginPassGroup(RenderTarget& target);
    // Whether groups run as one sweep of rows when they can (on by default);
    // off, they run band by band, which must give the same pixels.
    void SetRowSweeps(bool on) { rowSweeps_ = on; }
    void EndPassGroup();

    const DeviceStats& Stats() const { return stats_; }
    void ResetStats() { stats_ = {}; }

private:
    struct QueuedPass {
        const Texture* source;
        Material material;
        int pass;
    };
    void RunPasses(const Texture& source, RenderTarget& target, const Material& material, int pass);
    void FlushGroup();
    void RunBanded(RenderTarget& target, std::size_t begin, std::size_t end);
    // Runs the whole queue as one sweep of rows when every pass has a row
    // form; false (nothing run) when one has none.
    bool SweepRows(RenderTarget& target);
    // One past the last queued pass that fuses with the run starting at `begin`.
    std::size_t FusedRunEnd(RenderTarget& target, std::size_t begin) const;

    DeviceCapabilities capabilities_;
    DeviceStats stats_;
    std::shared_ptr<RenderTarget> active_;
    RenderTarget* groupTarget_ = nullptr;
    std::vector<QueuedPass> queue_;
    std::vector<Pixel> rowBuffer_;
    bool rowSweeps_ = true;
};

} // namespace engine::gfx
