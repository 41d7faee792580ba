/*
 * Turns one SVG drawing into a colouring page: a mask with a colour for each region, a line-art
 * layer, and groups of regions with label centres. A PageBake serves one bake, and Run calls its
 * steps in a fixed order, each working on pixel arrays left by the ones before: lines, colour
 * classes, connected pieces, then regions. Regions are separated and merged before Finish writes
 * the result. A drawing that cannot be coloured is refused with BakeRefused by the step that finds
 * out. The rendered picture stays in page_ until Finish moves it out, so Run works once for an
 * object.
 */
#include "tools/page_baker/PageBaker.h"

#include "tools/page_baker/BakeRefused.h"
#include "tools/page_baker/ColorMath.h"
#include "tools/page_baker/DistanceTransform.h"
#include "tools/page_baker/MaskColors.h"
#include "tools/page_baker/MedianCut.h"
#include "tools/page_baker/SvgRender.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <map>
#include <numeric>
#include <unordered_map>

namespace page_baker {

namespace {

// Stands for "belongs to nothing" in the index arrays; real classes, pieces, groups and regions
// count from 0.
constexpr int NONE = -1;
// A region of one colour group holds at most this many regions (the
// highlight of a number takes one colour per region).
constexpr std::size_t MAX_REGIONS_PER_GROUP = 32;

// Disjoint sets over 0..n - 1, used here for colour clusters, joined pieces and merged regions. A
// root is its own parent.
struct UnionFind {
    std::vector<int> parent;
    explicit UnionFind(int n) : parent(static_cast<std::size_t>(n)) { std::iota(parent.begin(), parent.end(), 0); }
    int Find(int x) {
        while (parent[static_cast<std::size_t>(x)] != x) {
            // Points x at its grandparent on the way up, so chains shorten with use.
            parent[static_cast<std::size_t>(x)] = parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(x)])];
            x = parent[static_cast<std::size_t>(x)];
        }
        return x;
    }
    // The smaller root survives, so the result does not depend on the order of unions.
    void Unite(int a, int b) {
        a = Find(a);
        b = Find(b);
        if (a == b) return;
        if (a < b) std::swap(a, b);
        parent[static_cast<std::size_t>(a)] = b;
    }
};

std::string Percent(double fraction) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f%%", fraction * 100);
    return text;
}

// The working state of one bake; every array has one entry per pixel, top row first.
class PageBake {
public:
    // Screens the SVG before rendering it, so a drawing of an unsuitable kind is refused without
    // the cost of a render. The settings are held by reference and must outlive this object.
    PageBake(const std::string& svg, const BakeSettings& s) : s_(s), size_(s.size), n_(static_cast<std::size_t>(s.size) * static_cast<std::size_t>(s.size)) {
        const auto traits = SvgRender::Screen(svg);
        if (traits.text) throw BakeRefused("the drawing holds text, and lettering cannot be coloured");
        if (traits.images) throw BakeRefused("the drawing embeds raster images, which have no strokes to colour between");
        // With linesOnly, FindClasses puts all fills into one class, so a gradient is not cut up
        // by colour and may pass.
        if (traits.gradients && !s.linesOnly)
            throw BakeRefused("the drawing uses gradients, which bake into stripes; bake it lines-only (\"linesOnly\": true in its settings)");
        try {
            page_.main = SvgRender::Render(svg, size_, size_, s.margin * s.Scale(), s.crop);
        } catch (const std::runtime_error& e) {
            // A rendering failure counts as a fault of the drawing and keeps its message.
            throw BakeRefused(e.what());
        }
    }

    // The order matters. Specks are absorbed before colours are grouped, so they add no colours of
    // their own. Separators are cut before tiny regions are sought, because cutting narrows
    // regions, and the distances measured then are the ones Finish uses for label centres.
    BakedPage Run() {
        FindLines();
        FindClasses();
        FindPieces();
        AbsorbSpecks();
        GroupColors();
        JoinTouchingPieces();
        SeparateTouchingRegions();
        MergeTinyRegions();
        return Finish();
    }

private:
    const BakeSettings& s_;
    // The page is square: size_ is its side and n_ its number of pixels.
    const int size_;
    const std::size_t n_;
    BakedPage page_;

    std::vector<std::uint32_t> over_;  // the picture over white
    std::vector<std::uint8_t> opaque_; // drawn (alpha at least half)
    std::vector<std::uint8_t> line_;   // 1 stroke, 2 separator, 3 baked into the lines in its own colour
    std::vector<int> class_;           // colour class, NONE on lines and background
    std::vector<std::uint32_t> classColor_;
    std::vector<int> piece_;           // connected piece of one class, NONE outside
    // A connected set of pixels of one class. Its index in pieces_ is the number stored in piece_,
    // so entries are emptied by setting area to 0 and are not removed.
    struct Piece {
        int cls = 0;
        std::size_t area = 0;
        bool background = false;
        std::size_t first = 0;
        int group = NONE;
        std::uint64_t sum[3] = {0, 0, 0};
    };
    std::vector<Piece> pieces_;
    std::vector<int> region_; // region per pixel after joining, NONE outside

    // Pixel i lies at row i / size_ and column i % size_.
    int X(std::size_t i) const { return static_cast<int>(i % static_cast<std::size_t>(size_)); }
    int Y(std::size_t i) const { return static_cast<int>(i / static_cast<std::size_t>(size_)); }
    // Converts a length from the settings to pixels of this bake. An area has to pass through it
    // twice.
    double Scaled(double px) const { return px * s_.Scale(); }

    // Divides the drawn pixels into line art and fills. Dark pixels are collected first, the usual
    // stroke width is estimated from them, and each connected dark part is then judged by how much
    // of it lies near a core too wide for a stroke.
    void FindLines() {
        over_.resize(n_);
        opaque_.resize(n_);
        std::vector<std::uint8_t> dark(n_);
        const auto level = static_cast<std::uint32_t>(std::lround(s_.lineLevel * 255));
        std::size_t drawn = 0;
        for (std::size_t i = 0; i < n_; ++i) {
            const std::uint32_t p = page_.main.pixels[i];
            const std::uint32_t a = A(p);
            // Lays a channel over white, rounding to the nearest level: black at alpha 128 becomes
            // (255 * 127 + 127) / 255 = 127.
            auto over = [a](std::uint32_t c) { return (c * a + 255 * (255 - a) + 127) / 255; };
            const std::uint32_t r = over(R(p)), g = over(G(p)), b = over(B(p));
            over_[i] = Pack(r, g, b);
            opaque_[i] = a >= 128;
            drawn += opaque_[i];
            // The brightest channel decides, so pure red with 255 in one channel is a colour and
            // not a dark pixel.
            dark[i] = opaque_[i] && std::max({r, g, b}) < level;
        }
        // Also keeps the division by drawn at the end of this step from meeting zero.
        if (drawn == 0) throw BakeRefused("the drawing is empty");

        // Dark parts much wider than a stroke are fills (a black cat), not lines.
        const auto dt = DistanceTransform(dark, size_, size_);
        // Collects the distances along the middle of dark parts: pixels with no direct neighbour
        // deeper inside. A straight stroke 5 pixels wide has depths 1, 2, 3, 2, 1, so its middle
        // row contributes 3. Equal neighbours are both kept.
        std::vector<float> ridge;
        for (std::size_t i = 0; i < n_; ++i) {
            if (!dark[i]) continue;
            const int x = X(i), y = Y(i);
            const float v = dt[i];
            if (x > 0 && dt[i - 1] > v) continue;
            if (x + 1 < size_ && dt[i + 1] > v) continue;
            if (y > 0 && dt[i - static_cast<std::size_t>(size_)] > v) continue;
            if (y + 1 < size_ && dt[i + static_cast<std::size_t>(size_)] > v) continue;
            ridge.push_back(v);
        }
        double halfWidth = 1;
        if (!ridge.empty()) {
            // The median is taken as the usual half width, so a few very wide or very thin places
            // hardly move it. nth_element finds it without a full sort.
            std::nth_element(ridge.begin(), ridge.begin() + static_cast<std::ptrdiff_t>(ridge.size() / 2), ridge.end());
            halfWidth = ridge[ridge.size() / 2];
        }
        // This is compared with distances from the outline, so it is a half width. With halfWidth
        // 3 and a factor of 4, a core has to lie more than 12 pixels deep, or deeper still if the
        // scaled minimum is larger.
        const double fillWidth = std::max(s_.fillWidth * halfWidth, Scaled(s_.minFillWidth));
        std::vector<std::uint8_t> notCore(n_);
        bool anyCore = false;
        for (std::size_t i = 0; i < n_; ++i) {
            // Cores are the zeros here, because DistanceTransform measures the way to the nearest
            // zero; the grid's edge counts as one too.
            notCore[i] = !(dt[i] > fillWidth);
            anyCore = anyCore || !notCore[i];
        }
        line_.assign(n_, 0);
        std::vector<float> toCore;
        // Without a core toCore stays empty, so anyCore must be tested before toCore is indexed.
        if (anyCore) toCore = DistanceTransform(notCore, size_, size_);
        // A connected dark part is a fill when enough of it lies near a wide
        // core; otherwise it is all line, since cutting thin strokes around
        // a few wide spots leaves round blobs in them.
        std::vector<std::uint8_t> seen(n_, 0);
        // Parts are walked with an explicit stack, since a large dark area could exhaust the call
        // stack by recursion.
        std::vector<std::size_t> part, stack;
        std::size_t lines = 0;
        for (std::size_t start = 0; start < n_; ++start) {
            if (!dark[start] || seen[start]) continue;
            part.clear();
            stack.assign(1, start);
            seen[start] = 1;
            std::size_t nearCore = 0;
            while (!stack.empty()) {
                const std::size_t i = stack.back();
                stack.pop_back();
                part.push_back(i);
                // Core pixels lie more than fillWidth inside the outline, so going back out by
                // fillWidth + 1 covers about the full body of the fill.
                if (anyCore && toCore[i] <= fillWidth + 1) ++nearCore;
                const int x = X(i), y = Y(i);
                // Diagonal neighbours count as connected, so a thin slanting stroke stays one
                // part.
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int px = x + dx, py = y + dy;
                        if (px < 0 || py < 0 || px >= size_ || py >= size_) continue;
                        const std::size_t j = static_cast<std::size_t>(py) * static_cast<std::size_t>(size_) + static_cast<std::size_t>(px);
                        if (dark[j] && !seen[j]) {
                            seen[j] = 1;
                            stack.push_back(j);
                        }
                    }
                }
            }
            // In a fill, the strokes running out of it stay lines.
            const bool fill = static_cast<double>(nearCore) >= s_.fillShare * static_cast<double>(part.size());
            for (std::size_t i : part) {
                // These pixels keep line_ at 0 and go on to FindClasses as an ordinary coloured
                // area. If no core exists, nearCore is 0 and any positive fillShare makes fill
                // false, so the empty toCore is not read.
                if (fill && toCore[i] <= fillWidth + 1) continue;
                line_[i] = 1;
                ++lines;
            }
        }
        const double fraction = static_cast<double>(lines) / static_cast<double>(drawn);
        if (fraction < s_.minLineFraction)
            throw BakeRefused("the drawing has too few strokes (" + Percent(fraction) + " of it is line art, at least " + Percent(s_.minLineFraction) +
                              " is needed)");
    }

    // Gives each drawn pixel outside the lines a colour class. MedianCut makes a palette from the
    // picture, and each distinct colour then goes to the palette entry nearest to it in Lab.
    void FindClasses() {
        class_.assign(n_, NONE);
        if (s_.linesOnly) {
            // One class covers the page, so strokes alone divide it. Its white is a placeholder:
            // in this mode GroupColors takes colours from the pieces instead.
            classColor_ = {0xffffff};
            for (std::size_t i = 0; i < n_; ++i)
                if (opaque_[i] && !line_[i]) class_[i] = 0;
            return;
        }
        // Counting distinct colours lets the Lab comparison run once for each colour instead of
        // once for each pixel.
        std::unordered_map<std::uint32_t, std::uint32_t> histogram;
        for (std::size_t i = 0; i < n_; ++i)
            if (opaque_[i] && !line_[i]) ++histogram[over_[i] & 0xffffff];
        std::vector<std::pair<std::uint32_t, std::uint32_t>> weights(histogram.begin(), histogram.end());
        // An unordered_map has no specified order, so the list is sorted to be the same on each
        // run.
        std::sort(weights.begin(), weights.end());
        classColor_ = MedianCut(weights, s_.colorClasses);
        std::vector<Lab> classLab;
        for (auto c : classColor_) classLab.push_back(ToLab(R(c), G(c), B(c)));
        std::unordered_map<std::uint32_t, int> nearest;
        nearest.reserve(weights.size());
        for (const auto& [color, count] : weights) {
            (void)count;
            const Lab lab = ToLab(R(color), G(color), B(color));
            int best = 0;
            double bestDistance = 1e30;
            for (std::size_t k = 0; k < classLab.size(); ++k) {
                const double d = DeltaE(lab, classLab[k]);
                // On equal distances the class with the lower index stays.
                if (d < bestDistance) {
                    bestDistance = d;
                    best = static_cast<int>(k);
                }
            }
            nearest.emplace(color, best);
        }
        // The lookup cannot miss: the table was built from the same pixels under the same
        // condition.
        for (std::size_t i = 0; i < n_; ++i)
            if (opaque_[i] && !line_[i]) class_[i] = nearest.at(over_[i] & 0xffffff);
    }

    // Flood-fills pixels of equal class into pieces, numbered by where the scan first meets them.
    // Only the four direct neighbours connect here, so two areas touching at a corner remain two
    // pieces.
    void FindPieces() {
        piece_.assign(n_, NONE);
        std::vector<std::size_t> stack;
        // The bounds of what is drawn, not of the page: a margin around the drawing would
        // otherwise keep its paper from touching the edge.
        int minX = size_, minY = size_, maxX = -1, maxY = -1;
        for (std::size_t i = 0; i < n_; ++i) {
            if (!opaque_[i]) continue;
            minX = std::min(minX, X(i));
            maxX = std::max(maxX, X(i));
            minY = std::min(minY, Y(i));
            maxY = std::max(maxY, Y(i));
        }
        for (std::size_t start = 0; start < n_; ++start) {
            if (class_[start] == NONE || piece_[start] != NONE) continue;
            const int id = static_cast<int>(pieces_.size());
            Piece piece;
            piece.cls = class_[start];
            piece.first = start;
            bool edge = false;
            stack.assign(1, start);
            // Marked when pushed and not when popped, so no pixel enters the stack twice.
            piece_[start] = id;
            while (!stack.empty()) {
                const std::size_t i = stack.back();
                stack.pop_back();
                ++piece.area;
                const std::uint32_t c = over_[i];
                piece.sum[0] += R(c);
                piece.sum[1] += G(c);
                piece.sum[2] += B(c);
                const int x = X(i), y = Y(i);
                edge = edge || x == minX || x == maxX || y == minY || y == maxY;
                auto visit = [&](std::size_t j) {
                    if (class_[j] == piece.cls && piece_[j] == NONE) {
                        piece_[j] = id;
                        stack.push_back(j);
                    }
                };
                if (x > 0) visit(i - 1);
                if (x + 1 < size_) visit(i + 1);
                if (y > 0) visit(i - static_cast<std::size_t>(size_));
                if (y + 1 < size_) visit(i + static_cast<std::size_t>(size_));
            }
            // A light piece reaching the edge of the drawing is the paper around it.
            if (edge) {
                const std::uint32_t c = MeanColor(piece);
                // The scale of l runs from 0 to 100: white gives 100, a grey of 128 about 54. A
                // darker piece at the edge therefore remains a region to colour.
                piece.background = ToLab(R(c), G(c), B(c)).l >= 90;
            }
            pieces_.push_back(piece);
        }
    }

    static std::uint32_t MeanColor(const Piece& p) {
        // An emptied piece yields 0 instead of a division by zero.
        if (p.area == 0) return 0;
        return Pack(static_cast<std::uint32_t>(p.sum[0] / p.area), static_cast<std::uint32_t>(p.sum[1] / p.area), static_cast<std::uint32_t>(p.sum[2] / p.area), 0) &
               0xffffff;
    }

    // Small pages keep floors under the thresholds, so anti-aliased fringes
    // one or two pixels wide never become regions of their own.
    double SpeckArea() const { return std::max(20.0, Scaled(Scaled(s_.speckArea))); }
    double MinRemoteness() const { return std::max(2.5, Scaled(s_.minRemoteness)); }
    // The answer follows the current area, so code that changes areas must mind when it asks.
    bool IsSpeck(const Piece& p) const { return static_cast<double>(p.area) < SpeckArea(); }

    void AbsorbSpecks() {
        // Breadth-first from every big piece's pixels over everything else, up
        // to the reach: each speck joins the big piece that reaches most of it.
        const int reach = std::max(1, static_cast<int>(std::lround(Scaled(s_.speckReach))));
        std::vector<int> owner(n_, NONE);
        // Doubles as the visited mark: 255 means not reached yet, so the reach must stay below
        // 255.
        std::vector<std::uint8_t> distance(n_, 255);
        std::deque<std::size_t> queue;
        // All big pieces start the search together, so each pixel falls to a piece the fewest
        // steps away. The paper is among them, which lets it swallow specks lying on it. The
        // search crosses lines and undrawn pixels as well.
        for (std::size_t i = 0; i < n_; ++i) {
            if (piece_[i] != NONE && !IsSpeck(pieces_[static_cast<std::size_t>(piece_[i])])) {
                owner[i] = piece_[i];
                distance[i] = 0;
                queue.push_back(i);
            }
        }
        while (!queue.empty()) {
            const std::size_t i = queue.front();
            queue.pop_front();
            if (distance[i] >= reach) continue;
            const int x = X(i), y = Y(i);
            auto visit = [&](std::size_t j) {
                if (distance[j] != 255) return;
                distance[j] = static_cast<std::uint8_t>(distance[i] + 1);
                owner[j] = owner[i];
                queue.push_back(j);
            };
            if (x > 0) visit(i - 1);
            if (x + 1 < size_) visit(i + 1);
            if (y > 0) visit(i - static_cast<std::size_t>(size_));
            if (y + 1 < size_) visit(i + static_cast<std::size_t>(size_));
        }
        // For each speck, how many of its pixels each big piece reached first.
        std::vector<std::map<int, std::size_t>> votes(pieces_.size());
        for (std::size_t i = 0; i < n_; ++i) {
            const int p = piece_[i];
            if (p != NONE && IsSpeck(pieces_[static_cast<std::size_t>(p)]) && owner[i] != NONE) ++votes[static_cast<std::size_t>(p)][owner[i]];
        }
        std::vector<int> target(pieces_.size(), NONE);
        for (std::size_t p = 0; p < pieces_.size(); ++p) {
            if (!IsSpeck(pieces_[p])) continue;
            std::size_t best = 0;
            for (const auto& [candidate, count] : votes[p]) {
                // The map is in ascending order and the comparison strict, so a tie goes to the
                // piece with the lower number.
                if (count > best) {
                    best = count;
                    target[p] = candidate;
                }
            }
        }
        for (std::size_t i = 0; i < n_; ++i) {
            const int p = piece_[i];
            if (p == NONE || !IsSpeck(pieces_[static_cast<std::size_t>(p)])) continue;
            const int t = target[static_cast<std::size_t>(p)];
            if (t == NONE) {
                // A detail far from every region: it stays visible in the line art.
                piece_[i] = NONE;
                // Finish copies pixels marked 3 into the line layer in their own colour.
                line_[i] = 3;
            } else {
                piece_[i] = t;
                // The speck's own area stays unchanged until the loop is done, so IsSpeck gives
                // the same answer for its remaining pixels.
                pieces_[static_cast<std::size_t>(t)].area++;
            }
        }
        // Specks keep their slot, so the numbers in piece_ stay valid; area 0 tells GroupColors to
        // pass over them.
        for (auto& p : pieces_)
            if (IsSpeck(p)) p.area = 0;
        // The paper and what joined it are outside every region.
        for (std::size_t i = 0; i < n_; ++i)
            if (piece_[i] != NONE && pieces_[static_cast<std::size_t>(piece_[i])].background) piece_[i] = NONE;
    }

    // Colour groups: average-linkage clustering in Lab of the colours of the
    // pieces (their class colour, or their own mean colour when baking
    // lines-only), cut at the group distance and at most the group cap.
    void GroupColors() {
        // Maps a key to its item in the clustering. The key is the piece itself when baking
        // lines-only and the class otherwise, so pieces sharing a class share one item and the
        // distance table stays small.
        std::vector<int> itemOf(s_.linesOnly ? pieces_.size() : classColor_.size(), NONE);
        std::vector<Lab> items;
        std::vector<std::uint32_t> itemColor;
        std::vector<std::size_t> itemArea;
        for (std::size_t p = 0; p < pieces_.size(); ++p) {
            const Piece& piece = pieces_[p];
            if (piece.area == 0 || piece.background) continue;
            const std::size_t key = s_.linesOnly ? p : static_cast<std::size_t>(piece.cls);
            if (itemOf[key] == NONE) {
                itemOf[key] = static_cast<int>(items.size());
                const std::uint32_t c = s_.linesOnly ? MeanColor(piece) : classColor_[key];
                items.push_back(ToLab(R(c), G(c), B(c)));
                itemColor.push_back(c);
                itemArea.push_back(0);
            }
            itemArea[static_cast<std::size_t>(itemOf[key])] += piece.area;
        }
        const std::size_t m = items.size();
        // Happens when only paper and specks were found.
        if (m == 0) throw BakeRefused("the drawing has no region to colour");
        // Distances between items, later between clusters. A cluster uses the row and column of
        // its lowest item, and rows of clusters no longer alive are not read.
        std::vector<std::vector<double>> d(m, std::vector<double>(m, 0));
        for (std::size_t i = 0; i < m; ++i)
            for (std::size_t j = 0; j < m; ++j) d[i][j] = DeltaE(items[i], items[j]);
        std::vector<std::size_t> members(m, 1);
        std::vector<bool> alive(m, true);
        UnionFind clusters(static_cast<int>(m));
        std::size_t count = m;
        while (count > 1) {
            std::size_t bi = 0, bj = 0;
            double best = 1e30;
            for (std::size_t i = 0; i < m; ++i) {
                if (!alive[i]) continue;
                for (std::size_t j = i + 1; j < m; ++j) {
                    if (alive[j] && d[i][j] < best) {
                        best = d[i][j];
                        bi = i;
                        bj = j;
                    }
                }
            }
            // Both conditions must hold to stop. While there are more clusters than the cap, the
            // closest two are merged however different they are: 12 distant clusters under a cap
            // of 10 are merged twice more.
            if (best >= s_.groupDistance && count <= static_cast<std::size_t>(s_.maxGroups)) break;
            // Average linkage (Lance-Williams update), keeping the lower index.
            for (std::size_t k = 0; k < m; ++k) {
                if (!alive[k] || k == bi || k == bj) continue;
                // The mean distance weighted by cluster size: two items at distance 10 and one at
                // 16 give (2 * 10 + 1 * 16) / 3 = 12.
                const double v = (static_cast<double>(members[bi]) * d[bi][k] + static_cast<double>(members[bj]) * d[bj][k]) /
                                 static_cast<double>(members[bi] + members[bj]);
                d[bi][k] = d[k][bi] = v;
            }
            members[bi] += members[bj];
            alive[bj] = false;
            // bi is below bj, and Unite keeps the smaller root, so the root of a cluster is the
            // index still alive in d.
            clusters.Unite(static_cast<int>(bi), static_cast<int>(bj));
            --count;
        }
        // Group colour: the colour of the member covering the most of the page.
        std::map<int, std::size_t> dominant;
        // Records for each cluster the item with the largest area; on a tie the lower index stays.
        for (std::size_t i = 0; i < m; ++i) {
            const int root = clusters.Find(static_cast<int>(i));
            auto it = dominant.find(root);
            if (it == dominant.end() || itemArea[i] > itemArea[it->second]) dominant[root] = i;
        }
        std::map<int, int> groupOfRoot;
        // The map runs in root order, which makes the numbering of groups repeatable.
        for (const auto& [root, member] : dominant) {
            groupOfRoot[root] = static_cast<int>(groupColor_.size());
            groupColor_.push_back(itemColor[member]);
        }
        for (std::size_t p = 0; p < pieces_.size(); ++p) {
            Piece& piece = pieces_[p];
            if (piece.area == 0 || piece.background) continue;
            const std::size_t key = s_.linesOnly ? p : static_cast<std::size_t>(piece.cls);
            piece.group = groupOfRoot.at(clusters.Find(itemOf[key]));
        }
    }
    // One colour for each group, taken from its dominant item. Its size is the number of groups,
    // and PaintedGroupColors starts from it.
    std::vector<std::uint32_t> groupColor_;

    // Each piece is a region; with joinGroups, pieces of one colour group that
    // touch become one region.
    void JoinTouchingPieces() {
        UnionFind join(static_cast<int>(pieces_.size()));
        // With joinGroups off the loop does not run at all, and each piece remains its own root.
        for (std::size_t i = 0; i < n_ && s_.joinGroups; ++i) {
            const int a = piece_[i];
            if (a == NONE) continue;
            auto consider = [&](std::size_t j) {
                const int b = piece_[j];
                if (b != NONE && b != a && pieces_[static_cast<std::size_t>(a)].group == pieces_[static_cast<std::size_t>(b)].group) join.Unite(a, b);
                (void)0;
            };
            // Looking right and down is enough, since each touching pair is met from its left or
            // upper pixel. Corners do not join pieces.
            if (X(i) + 1 < size_) consider(i + 1);
            if (Y(i) + 1 < size_) consider(i + static_cast<std::size_t>(size_));
        }
        std::vector<int> regionOf(pieces_.size(), NONE);
        region_.assign(n_, NONE);
        for (std::size_t i = 0; i < n_; ++i) {
            if (piece_[i] == NONE) continue;
            const int root = join.Find(piece_[i]);
            // Regions are numbered as the scan meets them, so numbers have no gaps and pieces
            // without pixels get none.
            if (regionOf[static_cast<std::size_t>(root)] == NONE) {
                regionOf[static_cast<std::size_t>(root)] = static_cast<int>(regionGroup_.size());
                // Joined pieces share one group, so the root's group holds for the whole region.
                regionGroup_.push_back(pieces_[static_cast<std::size_t>(root)].group);
            }
            region_[i] = regionOf[static_cast<std::size_t>(root)];
        }
    }
    // The colour group of each region. Its size fixes the range of region numbers from here on,
    // even when later steps leave some regions without pixels.
    std::vector<int> regionGroup_;

    // Regions that touch without a stroke get a grey line between them, so
    // every border the player sees is drawn and no two regions share an edge.
    void SeparateTouchingRegions() {
        const int width = std::max(2, static_cast<int>(std::lround(Scaled(s_.separatorWidth))));
        // The two parts add up to the full width: 3 splits into 1 and 2. The minimum of 2 gives
        // each side at least one pixel.
        const int low = width / 2, high = width - low;
        // Borders are marked first and cut after the scan. Clearing region_ during the scan would
        // hide borders from pixels still to come.
        std::vector<std::uint8_t> mark(n_, 0);
        // Marks a straight run and stops at the page's edge. It may pass over strokes or other
        // regions; the loop at the end decides what a mark changes.
        auto markRun = [&](int x, int y, int dx, int dy, int length) {
            for (int k = 0; k < length; ++k) {
                const int px = x + dx * k, py = y + dy * k;
                if (px < 0 || py < 0 || px >= size_ || py >= size_) return;
                mark[static_cast<std::size_t>(py) * static_cast<std::size_t>(size_) + static_cast<std::size_t>(px)] = 1;
            }
        };
        for (std::size_t i = 0; i < n_; ++i) {
            const int a = region_[i];
            if (a == NONE) continue;
            const int x = X(i), y = Y(i);
            auto border = [&](int bx, int by, int dx, int dy) {
                const int b = region_[static_cast<std::size_t>(by) * static_cast<std::size_t>(size_) + static_cast<std::size_t>(bx)];
                if (b == NONE || b == a) return;
                // The line grows further into the region with the higher number.
                const bool aHigh = a > b;
                // Each run starts on the border pixel itself and goes away from the other region.
                markRun(x, y, -dx, -dy, aHigh ? high : low);
                markRun(bx, by, dx, dy, aHigh ? low : high);
            };
            // These four directions meet each pair of adjoining pixels once, corners included, so
            // regions that touch at a corner are parted too.
            if (x + 1 < size_) border(x + 1, y, 1, 0);
            if (y + 1 < size_) border(x, y + 1, 0, 1);
            if (x + 1 < size_ && y + 1 < size_) border(x + 1, y + 1, 1, 1);
            if (x > 0 && y + 1 < size_) border(x - 1, y + 1, -1, 1);
        }
        for (std::size_t i = 0; i < n_; ++i) {
            // Marks on strokes have no effect, so line art keeps its own colour and does not turn
            // grey.
            if (mark[i] && region_[i] != NONE) {
                region_[i] = NONE;
                line_[i] = 2;
            }
        }
    }

    // Regions whose label centre would sit too close to their border carry
    // no readable number: each joins the nearest region across its outline,
    // or, with none near, stays in the line art in its own colours.
    void MergeTinyRegions() {
        const int count = static_cast<int>(regionGroup_.size());
        std::vector<std::vector<std::size_t>> pixels(static_cast<std::size_t>(count));
        for (std::size_t i = 0; i < n_; ++i)
            if (region_[i] != NONE) pixels[static_cast<std::size_t>(region_[i])].push_back(i);
        std::vector<std::uint8_t> inside(n_);
        // One transform over all regions together is enough: after the separators no two regions
        // touch, so the way from one to another crosses a pixel outside both.
        for (std::size_t i = 0; i < n_; ++i) inside[i] = region_[i] != NONE;
        dt_ = DistanceTransform(inside, size_, size_);
        std::vector<float> best(static_cast<std::size_t>(count), 0);
        for (std::size_t i = 0; i < n_; ++i)
            if (region_[i] != NONE) best[static_cast<std::size_t>(region_[i])] = std::max(best[static_cast<std::size_t>(region_[i])], dt_[i]);
        const double minRemoteness = MinRemoteness();
        const double minArea = SpeckArea();
        std::vector<bool> tiny(static_cast<std::size_t>(count));
        std::vector<int> order;
        for (int r = 0; r < count; ++r) {
            const auto& px = pixels[static_cast<std::size_t>(r)];
            // Too narrow for a label or too small in area. A region that lost all its pixels to
            // separators is left out, as there is nothing to merge.
            tiny[static_cast<std::size_t>(r)] = !px.empty() && (best[static_cast<std::size_t>(r)] < minRemoteness || static_cast<double>(px.size()) < minArea);
            if (tiny[static_cast<std::size_t>(r)]) order.push_back(r);
        }
        // The narrowest regions are handled first; the stable sort keeps ties in order of number.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return best[static_cast<std::size_t>(a)] < best[static_cast<std::size_t>(b)]; });
        const int reach = std::max(3, static_cast<int>(std::lround(Scaled(8))));
        UnionFind merged(count);
        // Holds the last region whose search touched a pixel, so nothing has to be cleared between
        // searches. distance is valid only where stamp equals the current region.
        std::vector<int> stamp(n_, -1);
        std::vector<std::uint8_t> distance(n_, 0);
        std::deque<std::size_t> queue;
        for (int r : order) {
            // Breadth-first outwards over non-region pixels; the first regions
            // met are the nearest. Regions that are not tiny themselves win.
            queue.clear();
            for (std::size_t i : pixels[static_cast<std::size_t>(r)]) {
                stamp[i] = r;
                distance[i] = 0;
                queue.push_back(i);
            }
            int found = NONE, foundTiny = NONE;
            // 255 means that nothing has been found; the reach must therefore stay below it.
            int foundDistance = 255;
            while (!queue.empty()) {
                const std::size_t i = queue.front();
                queue.pop_front();
                // Pixels leave the queue in order of distance, so nothing after this one can be as
                // near as the region already found.
                if (distance[i] > foundDistance) break;
                const int x = X(i), y = Y(i);
                auto visit = [&](std::size_t j) {
                    if (stamp[j] == r) return;
                    stamp[j] = r;
                    distance[j] = static_cast<std::uint8_t>(distance[i] + 1);
                    const int other = region_[j];
                    if (other != NONE) {
                        // The preference for regions that are not tiny applies at equal distance
                        // only: a tiny region 2 steps away beats a large one 3 steps away. Among
                        // equals the lowest number is taken.
                        if (other == r || (foundDistance != 255 && distance[j] > foundDistance)) return;
                        if (!tiny[static_cast<std::size_t>(other)]) {
                            if (found == NONE || other < found) found = other;
                        } else if (foundTiny == NONE || other < foundTiny) {
                            foundTiny = other;
                        }
                        foundDistance = distance[j];
                        return;
                    }
                    // The search goes on through drawn pixels such as strokes, but not through
                    // other regions or the undrawn ground.
                    if (distance[j] < reach && opaque_[j]) queue.push_back(j);
                };
                if (x > 0) visit(i - 1);
                if (x + 1 < size_) visit(i + 1);
                if (y > 0) visit(i - static_cast<std::size_t>(size_));
                if (y + 1 < size_) visit(i + static_cast<std::size_t>(size_));
            }
            const int target = found != NONE ? found : foundTiny;
            // Two tiny regions may choose each other. The second then finds the same root and is
            // left alone, since a further link would close a loop in the parents.
            if (target != NONE && merged.Find(target) != merged.Find(r)) {
                // The survivor is the region that is not tiny.
                const int a = merged.Find(r), b = merged.Find(target);
                // Linked by hand, because Unite would keep the smaller number. The target's root
                // has to survive, as its number leads to the colour group of the merged region.
                merged.parent[static_cast<std::size_t>(a)] = b;
            } else if (target == NONE) {
                for (std::size_t i : pixels[static_cast<std::size_t>(r)]) {
                    region_[i] = NONE;
                    line_[i] = 3;
                }
                pixels[static_cast<std::size_t>(r)].clear();
            }
        }
        // Numbers are rewritten only after all merges. The strokes between merged regions stay, so
        // one region may consist of several separate patches.
        for (std::size_t i = 0; i < n_; ++i)
            if (region_[i] != NONE) region_[i] = merged.Find(region_[i]);
    }
    // Distance from each region pixel to the nearest pixel outside the regions, as measured before
    // the merges. Finish takes label centres and remoteness from it.
    std::vector<float> dt_;

    // The swatch of a colour group is the colour its regions show once
    // painted: painting reveals the finished picture, so the swatch is the
    // picture's most common colour over the group's regions (the mean of the
    // pixels in the fullest bin of a 5-bit-per-channel histogram). The class
    // colour the groups were clustered by is a mean over a median-cut box and
    // can lie far from any colour of the picture (a pure red bow whose box
    // also held dark orange fringes). A group without pixels keeps it.
    std::vector<std::uint32_t> PaintedGroupColors() const {
        constexpr std::size_t BINS = 1u << 15;
        struct Bin {
            std::uint64_t count = 0, r = 0, g = 0, b = 0;
        };
        std::vector<std::vector<Bin>> histograms(groupColor_.size());
        for (std::size_t i = 0; i < n_; ++i) {
            const int r = region_[i];
            if (r == NONE) continue;
            const auto group = static_cast<std::size_t>(regionGroup_[static_cast<std::size_t>(r)]);
            auto& histogram = histograms[group];
            // Bins are allocated at a group's first pixel, so an empty histogram means a group
            // without pixels.
            if (histogram.empty()) histogram.resize(BINS);
            const std::uint32_t c = over_[i];
            // Dropping three bits puts near colours together: red 250 and red 253 both fall into
            // level 31. The bin also sums the exact values, so its mean is not limited to 32
            // levels.
            Bin& bin = histogram[(R(c) >> 3) | (G(c) >> 3) << 5 | (B(c) >> 3) << 10];
            ++bin.count;
            bin.r += R(c);
            bin.g += G(c);
            bin.b += B(c);
        }
        std::vector<std::uint32_t> colors = groupColor_;
        for (std::size_t g = 0; g < histograms.size(); ++g) {
            const auto& histogram = histograms[g];
            if (histogram.empty()) continue;
            const Bin* fullest = &histogram.front();
            // On equal counts the bin with the lower index stays.
            for (const Bin& bin : histogram)
                if (bin.count > fullest->count) fullest = &bin;
            // Rounds to nearest. The fullest bin of an allocated histogram holds at least one
            // pixel, so the divisor is not zero.
            auto mean = [&](std::uint64_t sum) { return static_cast<std::uint32_t>((sum + fullest->count / 2) / fullest->count); };
            colors[g] = Pack(mean(fullest->r), mean(fullest->g), mean(fullest->b), 0) & 0xffffff;
        }
        return colors;
    }

    // Measures the final regions, orders them into numbered groups, gives them mask colours and
    // writes the two images. Areas are counted afresh from region_, because merging and cutting
    // have changed them.
    BakedPage Finish() {
        const int count = static_cast<int>(regionGroup_.size());
        struct Final {
            std::size_t area = 0;
            float best = -1;
            std::size_t center = 0;
            std::size_t first = 0;
        };
        std::vector<Final> stats(static_cast<std::size_t>(count));
        for (std::size_t i = 0; i < n_; ++i) {
            const int r = region_[i];
            if (r == NONE) continue;
            Final& f = stats[static_cast<std::size_t>(r)];
            // The lowest pixel index serves as a tie-breaker between regions of equal area.
            if (f.area == 0) f.first = i;
            ++f.area;
            // The label goes to the deepest pixel; among equally deep ones the first in scan order
            // is kept.
            if (dt_[i] > f.best) {
                f.best = dt_[i];
                f.center = i;
            }
        }
        // Groups and their regions, biggest first.
        std::vector<std::vector<int>> members(groupColor_.size());
        // Regions merged away or moved into the lines have no pixels left and are dropped here.
        for (int r = 0; r < count; ++r)
            if (stats[static_cast<std::size_t>(r)].area > 0) members[static_cast<std::size_t>(regionGroup_[static_cast<std::size_t>(r)])].push_back(r);
        auto bigger = [&](int a, int b) {
            const auto& fa = stats[static_cast<std::size_t>(a)];
            const auto& fb = stats[static_cast<std::size_t>(b)];
            // No two regions share a first pixel, so the order is complete and std::sort gives the
            // same result on each run.
            return fa.area != fb.area ? fa.area > fb.area : fa.first < fb.first;
        };
        struct Group {
            std::uint32_t color;
            std::vector<int> regions;
            std::size_t area = 0;
        };
        const std::vector<std::uint32_t> swatch = PaintedGroupColors();
        std::vector<Group> groups;
        for (std::size_t g = 0; g < members.size(); ++g) {
            auto& list = members[g];
            if (list.empty()) continue;
            std::sort(list.begin(), list.end(), bigger);
            // A number holds at most 32 regions; a colour with more gets more numbers.
            for (std::size_t at = 0; at < list.size(); at += MAX_REGIONS_PER_GROUP) {
                // A colour with 70 regions makes three groups of 32, 32 and 6 with the same
                // swatch.
                Group group{swatch[g], {}, 0};
                for (std::size_t k = at; k < std::min(list.size(), at + MAX_REGIONS_PER_GROUP); ++k) {
                    group.regions.push_back(list[k]);
                    group.area += stats[static_cast<std::size_t>(list[k])].area;
                }
                groups.push_back(std::move(group));
            }
        }
        // Sorted by each group's own area after the split, so groups of one colour need not stand
        // side by side.
        std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) { return a.area > b.area; });
        int regions = 0;
        for (const auto& g : groups) regions += static_cast<int>(g.regions.size());
        // GroupColors has already seen a piece to colour, but separators and tiny-region handling
        // may have removed the last of them.
        if (regions == 0) throw BakeRefused("the drawing has no region to colour");
        if (regions > s_.maxRegions)
            throw BakeRefused("the drawing has " + std::to_string(regions) + " regions, more than " + std::to_string(s_.maxRegions) +
                              " can be coloured; raise speckArea or minRemoteness in its settings");

        // Blob index per region, in palette order.
        std::vector<int> blobIndex(static_cast<std::size_t>(count), NONE);
        int next = 0;
        for (const auto& g : groups)
            for (int r : g.regions) blobIndex[static_cast<std::size_t>(r)] = next++;
        std::vector<int> regionPixel(n_, NONE);
        for (std::size_t i = 0; i < n_; ++i)
            if (region_[i] != NONE) regionPixel[i] = blobIndex[static_cast<std::size_t>(region_[i])];

        // Regions within three pixels of each other may blend under a sample
        // (of this map or of a smaller copy of it).
        std::vector<std::pair<int, int>> neighbours;
        {
            std::vector<std::pair<int, int>> pairs;
            for (int y = 0; y < size_; ++y) {
                for (int x = 0; x < size_; ++x) {
                    const int a = regionPixel[static_cast<std::size_t>(y) * static_cast<std::size_t>(size_) + static_cast<std::size_t>(x)];
                    if (a == NONE) continue;
                    // Half of the 7 x 7 window around the pixel suffices, as the other half is
                    // covered from the other pixel of the pair. The smaller index goes first, so
                    // both directions give the same pair.
                    for (int dy = 0; dy <= 3; ++dy) {
                        for (int dx = -3; dx <= 3; ++dx) {
                            if (dy == 0 && dx <= 0) continue;
                            const int px = x + dx, py = y + dy;
                            if (px < 0 || px >= size_ || py >= size_) continue;
                            const int b = regionPixel[static_cast<std::size_t>(py) * static_cast<std::size_t>(size_) + static_cast<std::size_t>(px)];
                            if (b != NONE && b != a) pairs.emplace_back(std::min(a, b), std::max(a, b));
                        }
                    }
                }
                // Pairs repeat along each border, so duplicates are removed whenever a finished
                // row leaves more than 1048576 entries. This keeps memory in check on large pages.
                if (pairs.size() > 1 << 20) {
                    std::sort(pairs.begin(), pairs.end());
                    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
                }
            }
            std::sort(pairs.begin(), pairs.end());
            pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
            neighbours = std::move(pairs);
        }
        const auto maskColors = MaskColors::Assign(regions, neighbours);
        const auto faults = MaskColors::Check(maskColors, neighbours);
        // Not a BakeRefused: the colours come from this program, so a failure here is no fault of
        // the drawing.
        if (!faults.empty()) throw std::logic_error("mask colours failed their check: " + faults.front());

        BakedPage& out = page_;
        out.neighbours = neighbours;
        const double pixelsTotal = static_cast<double>(n_);
        for (const auto& g : groups) {
            BakedGroup group;
            group.color = g.color;
            for (int r : g.regions) {
                const auto& f = stats[static_cast<std::size_t>(r)];
                BakedRegion region;
                region.mask = maskColors[static_cast<std::size_t>(blobIndex[static_cast<std::size_t>(r)])];
                // Half a pixel is added to reach the pixel's middle, and y is turned to count from
                // the bottom. On a side of 1000, row 0 has centerY 0.9995.
                region.centerX = (X(f.center) + 0.5) / size_;
                region.centerY = 1.0 - (Y(f.center) + 0.5) / size_;
                region.area = static_cast<double>(f.area) / pixelsTotal;
                region.remoteness = f.best / size_;
                group.regions.push_back(region);
            }
            out.groups.push_back(std::move(group));
        }

        out.mask = Raster(size_, size_);
        out.lines = Raster(size_, size_);
        // The brightness range over which a stroke's edge fades out. A lineLevel of 0.4 gives hard
        // 102 and soft 217.
        const auto soft = static_cast<std::uint32_t>(std::lround(std::min(1.0, s_.lineLevel + 0.45) * 255));
        const auto hard = static_cast<std::uint32_t>(std::lround(s_.lineLevel * 255));
        for (std::size_t i = 0; i < n_; ++i) {
            if (regionPixel[i] != NONE) out.mask.pixels[i] = maskColors[static_cast<std::size_t>(regionPixel[i])] | 0xff000000u;
            const std::uint32_t p = out.main.pixels[i];
            switch (line_[i]) {
            case 1:
            // The alpha is forced to full, so strokes and kept details cover whatever is painted
            // beneath them.
            case 3: out.lines.pixels[i] = p | 0xff000000u; break;
            case 2: out.lines.pixels[i] = Pack(128, 128, 128); break;
            default: {
                // The anti-aliased edge of a stroke: dark in part, drawn in part.
                const std::uint32_t a = A(p);
                if (a == 0) break;
                const int x = X(i), y = Y(i);
                // A pixel with less than half alpha passes at once. Any other must have a real
                // stroke, marked 1, among its eight neighbours; separators and kept details do not
                // count.
                bool nearLine = !opaque_[i];
                for (int dy = -1; dy <= 1 && !nearLine; ++dy)
                    for (int dx = -1; dx <= 1 && !nearLine; ++dx) {
                        const int px = x + dx, py = y + dy;
                        if (px >= 0 && py >= 0 && px < size_ && py < size_)
                            nearLine = line_[static_cast<std::size_t>(py) * static_cast<std::size_t>(size_) + static_cast<std::size_t>(px)] == 1;
                    }
                if (!nearLine) break;
                const std::uint32_t m = std::max({R(p), G(p), B(p)});
                if (m >= soft) break;
                // Full up to hard, then falling towards soft: with 102 and 217, a brightness of
                // 159 gives 58 * 255 / 115 = 128. Here m lies between the two, so the divisor is
                // positive. The pixel's own alpha then reduces the result further.
                const std::uint32_t coverage = m <= hard ? 255 : (soft - m) * 255 / (soft - hard);
                out.lines.pixels[i] = (p & 0xffffff) | (coverage * a / 255) << 24;
            }
            }
        }
        // page_ is a member, so without the move its images would be copied.
        return std::move(page_);
    }
};

} // namespace

// Each call builds a fresh PageBake, so no state passes from one drawing to the next.
BakedPage PageBaker::Bake(const std::string& svg, const BakeSettings& settings) { return PageBake(svg, settings).Run(); }

BakedPage PageBaker::BakeFile(const std::filesystem::path& svg, const BakeSettings& settings) {
    return Bake(SvgRender::ReadFile(svg), settings);
}

} // namespace page_baker
