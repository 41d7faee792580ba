#pragma once

#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTarget.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine::gfx {

// What one pass of a full-target blit sees: the blitted source (bound as
// "_MainTex"), the destination and the material's inputs.
struct PassContext {
    const Texture& source;
    RenderTarget& target;
    const Material& material;
    // Whether the pass may use 256-bit vectors (the device's wideVectors).
    bool wideVectors = false;
};

// A pass made ready to draw single rows, so that a sweep can run several
// passes one row at a time over a row buffer: the row stays in the first-level
// cache across the passes and is written to the target once.
class RowPass {
public:
    virtual ~RowPass() = default;
    // Draws the pass over row y, whose current pixels `row` holds (the target's
    // width of them); the pass reads the target through `row` only.
    virtual void Row(int y, Pixel* row) const = 0;

    // The texture this pass draws over the row by the texture's own alpha and
    // nothing else (ordinary alpha blending of a source of the target's size,
    // as BlendOverRow does), so a pass before it may draw it inside its own
    // loop; null for other passes.
    virtual const Texture* OverSource() const { return nullptr; }
    // Offered the pass queued right after this one: true when this pass will
    // draw it too, inside its own rows, giving what running them in turn
    // gives; the sweep then drops it.
    virtual bool Absorb(const RowPass& next) {
        (void)next;
        return false;
    }
};

// A shader is a C++ class with numbered passes. The device calls Run once per
// pass and band of rows, so the virtual call is paid per band and the pass
// itself loops over rows with plain inner loops.
class Shader {
public:
    explicit Shader(std::string name) : name_(std::move(name)) {}
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    virtual ~Shader() = default;

    const std::string& Name() const { return name_; }
    virtual int PassCount() const { return 1; }

    // Writes rows [y0, y1) of the target for the given pass. A pass must not read
    // target pixels outside those rows, so passes can run band by band.
    virtual void Run(const PassContext& context, int pass, int y0, int y1) const = 0;

    // Whether the pass writes every pixel of the target without reading it, so
    // grouped passes before it need not run.
    virtual bool ReplacesAll(const PassContext& context, int pass) const {
        (void)context;
        (void)pass;
        return false;
    }

    // Whether a grouped pass of this shader may run fused with the grouped pass
    // of this shader queued right before it (same pass number, same target):
    // true when running them in one sweep gives what running them in turn gives.
    virtual bool FusesWith(const PassContext& previous, const PassContext& next, int pass) const {
        (void)previous;
        (void)next;
        (void)pass;
        return false;
    }

    // Runs consecutive passes that fuse, as one sweep over rows [y0, y1). The
    // device counts each as a pass of its own.
    virtual void RunFused(std::span<const PassContext> passes, int pass, int y0, int y1) const {
        for (const auto& context : passes) Run(context, pass, y0, y1);
    }

    // The pass in row form for this context, or null when it has none (the
    // device then runs it by bands). Drawing every row with it gives what Run
    // gives.
    virtual std::unique_ptr<RowPass> PrepareRows(const PassContext& context, int pass) const {
        (void)context;
        (void)pass;
        return nullptr;
    }

    // Whether the pass updates the target's coverage tiles itself; if not, the
    // device marks its rows as covered.
    virtual bool KeepsCoverage(int pass) const {
        (void)pass;
        return false;
    }

private:
    std::string name_;
};

// Row buffers for passes, reused across calls so that a pass run band by band
// does not allocate: a row of zeros, and scratch rows by slot (0..7).
const Pixel* ZeroRow(int width);
Pixel* ScratchRow(int slot, int width);

// Nearest-texel mapping from destination pixels to a source of another size,
// for passes whose source and target differ in size.
class NearestMap {
public:
    NearestMap(const Texture& source, int targetWidth, int targetHeight);
    int Row(int y) const { return rows_[static_cast<std::size_t>(y)]; }
    const std::vector<int>& Columns() const { return cols_; }
    // Gathers the source row that maps onto target row y into out (targetWidth pixels).
    void GatherRow(const Texture& source, int y, Pixel* out) const;

private:
    std::vector<int> rows_;
    std::vector<int> cols_;
};

} // namespace engine::gfx
