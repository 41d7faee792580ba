/*
 * Runs shader passes over the pixels of render targets on the CPU, and copies, converts and reads
 * back textures. Between BeginPassGroup and EndPassGroup, material blits onto the group's target
 * are queued instead of run. FlushGroup then drops passes nobody would see and runs the rest as
 * one row-by-row sweep if every pass allows it, or else as fused runs and cache-sized bands.
 * Operations that might read or overwrite the target's pixels flush the queue first, so callers
 * see the same order as without a group.
 */
#include "engine/gfx/Device.h"

#include "engine/core/Errors.h"
#include "engine/gfx/Shader.h"

#include <algorithm>
#include <cstring>

namespace engine::gfx {

namespace {
// Rows per band in grouped passes: about 32 KiB of target, so a band stays in
// the first-level cache while every pass of the group runs over it.
int BandRows(int width) { return std::max(1, 32768 / std::max(1, width * 4)); }

// Samples at pixel centres: for a width of 4 the horizontal positions are 0.125, 0.375, 0.625 and
// 0.875, so the image is not shifted by half a pixel when its size changes.
void Resample(const Texture& source, Texture& destination) {
    const int w = destination.Width();
    const int h = destination.Height();
    for (int y = 0; y < h; ++y) {
        Pixel* out = destination.Row(y);
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
        for (int x = 0; x < w; ++x) out[x] = ToPixel(source.Sample((static_cast<float>(x) + 0.5f) / static_cast<float>(w), v));
    }
}
} // namespace

Device::Device(DeviceCapabilities capabilities) : capabilities_(capabilities) {}

Device::~Device() = default;

Device& Device::Default() {
    static Device device;
    return device;
}

std::shared_ptr<RenderTarget> Device::CreateRenderTarget(int width, int height, PixelFormat format) {
    if (!capabilities_.Supports(format, FORMAT_USAGE_RENDER)) throw InvalidOperationError("render target format not supported by the device");
    if (width <= 0 || height <= 0) throw ArgumentOutOfRangeError("width", "render target size must be positive");
    return std::make_shared<RenderTarget>(width, height, format);
}

void Device::Blit(const Texture& source, RenderTarget& target) {
    // The source may be the group's target, or the target may have passes waiting that must land
    // before this copy. The group itself stays open, so later material blits go on queueing.
    if (groupTarget_) FlushGroup();
    ++stats_.blits;
    if (source.Width() == target.Width() && source.Height() == target.Height()) {
        // Blitting a target onto itself skips the copy, since memcpy must not be given overlapping
        // memory.
        if (&source != &target) std::memcpy(target.Data(), source.Data(), target.PixelCount() * sizeof(Pixel));
    } else if (!source.Empty()) {
        Resample(source, target);
    }
    target.SetRowsCovered(0, target.Height());
    target.MarkChanged();
}

void Device::Blit(const Texture& source, RenderTarget& target, const Material& material, int pass) {
    if (!material.GetShader()) throw InvalidOperationError("material has no shader");
    ++stats_.blits;
    // A blit that reads the group's target cannot wait, as it needs the finished pixels of the
    // passes before it. A queued one keeps only a pointer to its source, so that texture must stay
    // alive, with its pixels unchanged, until the flush.
    if (groupTarget_ == &target && &source != &target) {
        queue_.push_back({&source, material, pass});
        return;
    }
    if (groupTarget_) FlushGroup();
    RunPasses(source, target, material, pass);
}

// A negative pass means all the shader's passes in order: with three passes, -1 runs 0 to 2, while
// 1 runs just that one. A pass number past the end throws before any pixel is touched.
void Device::RunPasses(const Texture& source, RenderTarget& target, const Material& material, int pass) {
    const Shader& shader = *material.GetShader();
    const PassContext context{source, target, material, capabilities_.wideVectors};
    const int first = pass < 0 ? 0 : pass;
    const int last = pass < 0 ? shader.PassCount() - 1 : pass;
    if (pass >= shader.PassCount()) throw ArgumentOutOfRangeError("pass");
    for (int p = first; p <= last; ++p) {
        shader.Run(context, p, 0, target.Height());
        if (!shader.KeepsCoverage(p)) target.SetRowsCovered(0, target.Height());
        ++stats_.passes;
    }
    target.MarkChanged();
}

// Groups do not nest: beginning one runs what the earlier group still holds and then takes its
// place. The target is held by pointer, so it must outlive the group.
void Device::BeginPassGroup(RenderTarget& target) {
    if (groupTarget_) FlushGroup();
    groupTarget_ = &target;
}

void Device::EndPassGroup() {
    // This has to come before the target is cleared, because FlushGroup does nothing without one
    // and the queue would be left behind.
    FlushGroup();
    groupTarget_ = nullptr;
}

void Device::FlushGroup() {
    if (!groupTarget_ || queue_.empty()) return;
    RenderTarget& target = *groupTarget_;
    // Passes before one that replaces every pixel would be overwritten unseen.
    std::size_t first = 0;
    // Searches from the back for the latest pass that replaces everything; entry 0 is not tested,
    // as nothing precedes it. With A B C D queued and C replacing all, first becomes 2 and A and B
    // are dropped. An entry standing for several passes gets -1 and is passed over. Dropped
    // entries have been counted as blits but do not count as passes.
    for (std::size_t i = queue_.size(); i-- > 1;) {
        const auto& q = queue_[i];
        const int single = q.pass >= 0 ? q.pass : (q.material.GetShader()->PassCount() == 1 ? 0 : -1);
        if (single >= 0 && q.material.GetShader()->ReplacesAll({*q.source, target, q.material}, single)) {
            first = i;
            break;
        }
    }
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(first));
    // The sweep takes the whole queue or none of it; when it declines, the target is still
    // untouched and the slower path below starts from the same state.
    if (SweepRows(target)) {
        for (const auto& q : queue_) stats_.passes += q.pass < 0 ? q.material.GetShader()->PassCount() : 1;
        queue_.clear();
        target.MarkChanged();
        return;
    }
    // The queue runs in order: fused runs as one sweep each, the passes between
    // them band by band.
    std::size_t begin = 0;
    while (begin < queue_.size()) {
        const std::size_t fusedEnd = FusedRunEnd(target, begin);
        if (fusedEnd > begin + 1) {
            const auto& head = queue_[begin];
            const Shader& shader = *head.material.GetShader();
            // A negative pass gets this far only with a single-pass shader, since FusedRunEnd does
            // not join other kinds, so it means pass 0.
            const int pass = head.pass < 0 ? 0 : head.pass;
            std::vector<PassContext> contexts;
            contexts.reserve(fusedEnd - begin);
            for (std::size_t i = begin; i < fusedEnd; ++i) contexts.push_back({*queue_[i].source, target, queue_[i].material, capabilities_.wideVectors});
            shader.RunFused(contexts, pass, 0, target.Height());
            if (!shader.KeepsCoverage(pass)) target.SetRowsCovered(0, target.Height());
            begin = fusedEnd;
            continue;
        }
        // Collects entries up to the next one that starts a fused run. For A B C C D, where the
        // two Cs fuse, A and B run banded, then the Cs as one sweep, then D banded.
        std::size_t end = begin + 1;
        while (end < queue_.size() && FusedRunEnd(target, end) == end + 1) ++end;
        RunBanded(target, begin, end);
        begin = end;
    }
    for (const auto& q : queue_) stats_.passes += q.pass < 0 ? q.material.GetShader()->PassCount() : 1;
    queue_.clear();
    target.MarkChanged();
}

// Runs all queued passes on one row before going on to the next, so each target row is written
// once. No pixel is written until every pass has supplied a RowPass, which is what makes returning
// false harmless. Statistics and the change mark are left to FlushGroup.
bool Device::SweepRows(RenderTarget& target) {
    if (!rowSweeps_ || queue_.size() < 2) return false;
    // The sweep leaves every row covered, as the last pass would.
    const auto& last = queue_.back();
    const Shader& lastShader = *last.material.GetShader();
    if (lastShader.KeepsCoverage(last.pass < 0 ? lastShader.PassCount() - 1 : last.pass)) return false;
    std::vector<std::unique_ptr<RowPass>> rows;
    for (const auto& q : queue_) {
        const Shader& shader = *q.material.GetShader();
        const PassContext context{*q.source, target, q.material, capabilities_.wideVectors};
        const int firstPass = q.pass < 0 ? 0 : q.pass;
        const int lastPass = q.pass < 0 ? shader.PassCount() - 1 : q.pass;
        for (int p = firstPass; p <= lastPass; ++p) {
            auto row = shader.PrepareRows(context, p);
            if (!row) return false;
            rows.push_back(std::move(row));
        }
    }
    // A pass that draws the next one inside its own rows takes it over.
    for (std::size_t i = 0; i + 1 < rows.size();) {
        // The index stays put after a takeover, so one pass can absorb several in a row. The
        // absorbed object is destroyed straight away, so Absorb must not keep a reference to it.
        if (rows[i]->Absorb(*rows[i + 1])) {
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        } else {
            ++i;
        }
    }
    const auto& head = queue_.front();
    // Only the first entry decides whether old pixels are needed. If it stands for several passes
    // the answer is taken as no, and the old row is loaded.
    const Shader& headShader = *head.material.GetShader();
    const bool replaces = head.pass >= 0 || headShader.PassCount() == 1
                              ? headShader.ReplacesAll({*head.source, target, head.material}, head.pass < 0 ? 0 : head.pass)
                              : false;
    const int w = target.Width();
    // The buffer only grows, so it is reused across flushes and targets; it may be longer than the
    // current row.
    if (rowBuffer_.size() < static_cast<std::size_t>(w)) rowBuffer_.resize(static_cast<std::size_t>(w));
    Pixel* row = rowBuffer_.data();
    for (int y = 0; y < target.Height(); ++y) {
        // The row is built in the buffer and written out once, without the
        // target's old pixels being read when the first pass replaces them.
        if (!replaces) std::memcpy(row, target.Row(y), static_cast<std::size_t>(w) * sizeof(Pixel));
        for (const auto& pass : rows) pass->Row(y, row);
        if (capabilities_.wideVectors) {
            StreamPixelsWide(target.Row(y), row, w);
        } else {
            StreamPixels(target.Row(y), row, w);
        }
    }
    StreamFence();
    target.SetRowsCovered(0, target.Height());
    return true;
}

// Returns one past the last entry that can be drawn together with the one at begin, so begin + 1
// means it stands alone. Entries must share the shader and the pass, and each is checked against
// its direct predecessor, not against the head.
std::size_t Device::FusedRunEnd(RenderTarget& target, std::size_t begin) const {
    const auto& head = queue_[begin];
    const Shader* shader = head.material.GetShader().get();
    const int pass = head.pass >= 0 ? head.pass : (shader->PassCount() == 1 ? 0 : -1);
    std::size_t end = begin + 1;
    if (pass < 0) return end;
    for (; end < queue_.size(); ++end) {
        const auto& q = queue_[end];
        if (q.material.GetShader().get() != shader) break;
        const int next = q.pass >= 0 ? q.pass : (shader->PassCount() == 1 ? 0 : -1);
        if (next != pass) break;
        const auto& before = queue_[end - 1];
        if (!shader->FusesWith({*before.source, target, before.material}, {*q.source, target, q.material}, pass)) break;
    }
    return end;
}

// While a pass works on a band, the rows above have been through all the passes of this range and
// the rows below through none. A pass that reads the target outside its own rows would therefore
// see mixed states. At a width of 1024 a band has 32768 / 4096 = 8 rows; very wide targets get one
// row.
void Device::RunBanded(RenderTarget& target, std::size_t begin, std::size_t end) {
    const int band = BandRows(target.Width());
    for (int y0 = 0; y0 < target.Height(); y0 += band) {
        const int y1 = std::min(target.Height(), y0 + band);
        for (std::size_t i = begin; i < end; ++i) {
            const auto& q = queue_[i];
            const Shader& shader = *q.material.GetShader();
            const PassContext context{*q.source, target, q.material, capabilities_.wideVectors};
            const int first = q.pass < 0 ? 0 : q.pass;
            const int last = q.pass < 0 ? shader.PassCount() - 1 : q.pass;
            for (int p = first; p <= last; ++p) {
                shader.Run(context, p, y0, y1);
                if (!shader.KeepsCoverage(p)) target.SetRowsCovered(y0, y1);
            }
        }
    }
}

void Device::CopyTexture(const Texture& source, Texture& destination) {
    if (groupTarget_) FlushGroup();
    if (source.Width() != destination.Width() || source.Height() != destination.Height())
        throw InvalidOperationError("direct copy needs textures of equal size");
    const bool fromTarget = dynamic_cast<const RenderTarget*>(&source) != nullptr;
    const bool toTarget = dynamic_cast<const RenderTarget*>(&destination) != nullptr;
    // Copies between two targets or two plain textures need only the basic bit; crossing from one
    // kind to the other needs the bit for that direction as well.
    std::uint32_t needed = COPY_BASIC;
    if (fromTarget && !toTarget) needed |= COPY_RENDER_TARGET_TO_TEXTURE;
    if (!fromTarget && toTarget) needed |= COPY_TEXTURE_TO_RENDER_TARGET;
    // Comparing with needed, not with zero, makes sure that every required bit is present.
    if ((capabilities_.copySupport & needed) != needed) throw InvalidOperationError("copy not supported by the device");
    ++stats_.copies;
    std::memcpy(destination.Data(), source.Data(), source.PixelCount() * sizeof(Pixel));
    destination.SetRowsCovered(0, destination.Height());
    destination.MarkChanged();
}

// Unlike CopyTexture, this accepts differing sizes, by resampling, and asks for no copy support
// from the device.
void Device::ConvertTexture(const Texture& source, Texture& destination) {
    if (groupTarget_) FlushGroup();
    ++stats_.convertingCopies;
    if (source.Width() == destination.Width() && source.Height() == destination.Height()) {
        std::memcpy(destination.Data(), source.Data(), source.PixelCount() * sizeof(Pixel));
    } else {
        Resample(source, destination);
    }
    destination.SetRowsCovered(0, destination.Height());
    destination.MarkChanged();
}

void Device::ReadPixels(const RectInt& rect, Image& destination, int dx, int dy) {
    if (groupTarget_) FlushGroup();
    if (!active_) throw InvalidOperationError("no render target is active");
    ++stats_.readBacks;
    const RenderTarget& src = *active_;
    // Clip the rectangle to the source and the destination instead of writing
    // outside either.
    int x0 = std::max(rect.x, 0), y0 = std::max(rect.y, 0);
    // The destination position does not move when the left or top is clipped: the first visible
    // pixel lands at dx, dy. For x = -2 and width 10, a source 5 wide, a destination 4 wide and dx
    // = 1, x0 is 0 and x1 goes from 5 to 3, filling destination columns 1 to 3.
    int x1 = std::min(rect.x + rect.width, src.Width()), y1 = std::min(rect.y + rect.height, src.Height());
    x1 = std::min(x1, x0 + destination.Width() - dx);
    y1 = std::min(y1, y0 + destination.Height() - dy);
    // Negative offsets are refused rather than clipped; like an empty overlap, they leave the
    // destination as it was, though the read-back has been counted.
    if (dx < 0 || dy < 0 || x1 <= x0 || y1 <= y0) return;
    for (int y = y0; y < y1; ++y)
        std::memcpy(destination.Row(dy + y - y0) + dx, src.Row(y) + x0, static_cast<std::size_t>(x1 - x0) * sizeof(Pixel));
}

} // namespace engine::gfx
