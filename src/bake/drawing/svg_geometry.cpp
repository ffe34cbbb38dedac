/*
 * Turns SVG text into numbers, matrices and chains of cubic Beziers. One scanner serves all three
 * grammars: it skips separators, hands out tokens and throws when something else was expected.
 * Basic shapes are first rewritten as path data, so they pass through the same reader as real
 * paths and need no geometry of their own. The reader keeps a pen position and the last handle
 * between commands, and finished curves are then moved into the drawing's coordinates through the
 * transforms of the element and its ancestors.
 */
#include "bake/drawing/svg_geometry.h"

#include <fmt/format.h>
#include <glm/glm.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace wenla {
namespace {

constexpr double kPi = std::numbers::pi;

// A cursor over text that it does not own. Each look ahead first skips separators, and '\0' stands
// for the end.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    // Skips separators as it looks, so trailing blanks count as the end. That is why it cannot be
    // const.
    bool AtEnd() { return Peek() == '\0'; }
    bool AtLetter() { return std::isalpha(static_cast<unsigned char>(Peek())) != 0; }

    char Take() {
        const char next = Peek();
        rest_.remove_prefix(next == '\0' ? 0 : 1);
        return next;
    }

    bool Accept(char wanted) { return Peek() == wanted && Take() != '\0'; }

    std::string Word() {
        std::string word;
        while (AtLetter()) {
            word += Take();
        }
        return word;
    }

    // Accept also skips leading separators, which matters because from_chars takes neither blanks
    // nor a plus sign. Reading stops where the number can no longer go on, so "10-5" gives 10 and
    // then -5, and "1.5.5" gives 1.5 and then .5. The finite check turns away "inf" and "nan",
    // which from_chars accepts.
    double Number() {
        Accept('+');
        double number = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        if (error != std::errc() || !std::isfinite(number)) {
            Fail("a number");
        }
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        return number;
    }

    // Braces guarantee evaluation from left to right, so x is read before y. Ordinary call
    // arguments would not promise that.
    glm::dvec2 Point() { return {Number(), Number()}; }

    /// An arc's flags are single digits that need no separator.
    bool Flag() {
        // In "0110 20" two calls take 0 and 1, and the next number read is 10.
        if (Peek() != '0' && Peek() != '1') {
            Fail("0 or 1");
        }
        return Take() == '1';
    }

    [[noreturn]] void Fail(std::string_view expected) const {
        constexpr std::size_t kQuoted = 16;
        throw std::invalid_argument(
            rest_.empty() ? fmt::format("expected {} at the end", expected)
                          : fmt::format("expected {} at '{}'", expected, rest_.substr(0, kQuoted)));
    }

private:
    char Peek() {
        // When only separators are left the search returns npos, which is cut down to the
        // remaining length.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,\t\r\n"), rest_.size()));
        return rest_.empty() ? '\0' : rest_.front();
    }

    std::string_view rest_;
};

// Takes the six numbers in SVG's order. GLM stores columns, so each group of three in the list is
// a column, not a row.
glm::dmat3 Matrix(double a, double b, double c, double d, double e, double f) {
    return {a, b, 0, c, d, 0, e, f, 1};
}

glm::dmat3 Translation(double x, double y) {
    return Matrix(1, 0, 0, 1, x, y);
}

glm::dmat3 Rotation(double degrees) {
    const double angle = glm::radians(degrees);
    return Matrix(std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0);
}

glm::dmat3 OneTransform(const std::string& name, const std::vector<double>& n) {
    if (name == "matrix" && n.size() == 6) {
        return Matrix(n[0], n[1], n[2], n[3], n[4], n[5]);
    }
    if (name == "translate" && (n.size() == 1 || n.size() == 2)) {
        return Translation(n[0], n.size() == 2 ? n[1] : 0);
    }
    if (name == "scale" && (n.size() == 1 || n.size() == 2)) {
        // With a single number front and back are the same element, which gives an even scale.
        return Matrix(n.front(), 0, 0, n.back(), 0, 0);
    }
    if (name == "rotate" && n.size() == 1) {
        return Rotation(n[0]);
    }
    if (name == "rotate" && n.size() == 3) {
        // The rightmost factor acts first: the pivot moves to the origin, the turn happens, and
        // the pivot moves back.
        return Translation(n[1], n[2]) * Rotation(n[0]) * Translation(-n[1], -n[2]);
    }
    if ((name == "skewX" || name == "skewY") && n.size() == 1) {
        const double slope = std::tan(glm::radians(n[0]));
        return name == "skewX" ? Matrix(1, 0, slope, 1, 0, 0) : Matrix(1, slope, 0, 1, 0, 0);
    }
    throw std::invalid_argument(fmt::format("'{}' with {} numbers is no transform", name, n.size()));
}

/// Follows path data, turning every kind of segment into cubics.
class PathReader {
public:
    explicit PathReader(std::string_view data) : scanner_(data) {}

    std::vector<SvgCurve> Read() {
        char command = '\0';
        while (!scanner_.AtEnd()) {
            if (scanner_.AtLetter()) {
                command = scanner_.Take();
            } else if (command == 'M' || command == 'm') {
                // Coordinates without a new letter repeat the last command, but after a move they
                // are lines: "M0 0 10 0 10 10" is one move and two lines. Nothing may repeat after
                // a Z, which takes no numbers.
                command = command == 'M' ? 'L' : 'l';
            } else if (command == '\0' || command == 'Z' || command == 'z') {
                scanner_.Fail("a path command");
            }
            Follow(command);
        }
        // Hands the curves over and leaves the reader without them, so a reader is good for one
        // call.
        return std::move(curves_);
    }

private:
    void Follow(char command) {
        const char kind = static_cast<char>(std::toupper(command));
        // An upper-case letter means absolute coordinates. The base is fixed before the pen moves,
        // so all points of a relative segment count from that segment's start.
        const glm::dvec2 base = command == kind ? glm::dvec2(0) : pen_;
        const auto point = [&] { return base + scanner_.Point(); };
        const auto mirroredAfter = [&](char a, char b) {
            // The previous handle is mirrored through the pen only after a segment of the same
            // family; otherwise the pen itself serves. With the pen at (10, 0) and a handle at (8,
            // 3), the result is (12, -3).
            return lastKind_ == a || lastKind_ == b ? 2.0 * pen_ - lastHandle_ : pen_;
        };
        // The code below relies on there being a last curve to extend or close.
        if (curves_.empty() && kind != 'M') {
            throw std::invalid_argument("a path starts with M");
        }
        switch (kind) {
        case 'M':
            pen_ = point();
            curves_.push_back({{pen_}, false});
            break;
        case 'L':
            LineTo(point());
            break;
        case 'H':
            LineTo({base.x + scanner_.Number(), pen_.y});
            break;
        case 'V':
            LineTo({pen_.x, base.y + scanner_.Number()});
            break;
        case 'C':
        case 'S': {
            // The mirrored handle must be worked out before the new one overwrites it. Separate
            // statements also keep the points in reading order.
            const glm::dvec2 first = kind == 'C' ? point() : mirroredAfter('C', 'S');
            lastHandle_ = point();
            CubicTo(first, lastHandle_, point());
            break;
        }
        case 'Q':
        case 'T': {
            // A T stores its mirrored handle too, so a run of T commands can keep mirroring from
            // one to the next.
            lastHandle_ = kind == 'Q' ? point() : mirroredAfter('Q', 'T');
            const glm::dvec2 end = point();
            // A quadratic is exactly the cubic whose handles lie two thirds of the way from each
            // end to its single handle.
            CubicTo(glm::mix(pen_, lastHandle_, 2.0 / 3), glm::mix(end, lastHandle_, 2.0 / 3), end);
            break;
        }
        case 'A': {
            const glm::dvec2 radii = glm::abs(scanner_.Point());
            const double tilt = scanner_.Number();
            const bool large = scanner_.Flag();
            const bool sweep = scanner_.Flag();
            ArcTo(radii, tilt, large, sweep, point());
            break;
        }
        case 'Z':
            Close();
            break;
        default:
            throw std::invalid_argument(fmt::format("'{}' is no path command", command));
        }
        lastKind_ = kind;
    }

    void CubicTo(glm::dvec2 first, glm::dvec2 second, glm::dvec2 end) {
        // Drawing on after a Z without a new M starts another curve at the point where the closed
        // one began.
        if (curves_.back().closed) {
            curves_.push_back({{pen_}, false});
        }
        curves_.back().controls.insert(curves_.back().controls.end(), {first, second, end});
        pen_ = end;
    }

    void LineTo(glm::dvec2 end) {
        // Lines of no length add nothing, so a curve can be left with just its starting point.
        if (end != pen_) {
            CubicTo(glm::mix(pen_, end, 1.0 / 3), glm::mix(pen_, end, 2.0 / 3), end);
        }
    }

    void Close() {
        // Relative coordinates may add up to a hair beside the start.
        constexpr double kSamePoint = 1e-6;
        const glm::dvec2 start = curves_.back().controls.front();
        // Adds the closing line only when there is a real gap. Either way the last control then
        // lies on the start or within a hair of it, which Flattened relies on.
        if (glm::distance(pen_, start) > kSamePoint) {
            LineTo(start);
        }
        pen_ = start;
        curves_.back().closed = true;
    }

    /// Works in the space where the ellipse is the unit circle.
    void ArcTo(glm::dvec2 radii, double tilt, bool large, bool sweep, glm::dvec2 end) {
        // Zero radii would divide by zero below, and SVG draws a line then. With equal ends LineTo
        // adds nothing.
        if (radii.x == 0 || radii.y == 0 || end == pen_) {
            LineTo(end);
            return;
        }
        const glm::dvec2 middle = (pen_ + end) / 2.0;
        // Measured from the chord's middle, the arc's end is simply the negative of its start.
        glm::dvec2 start = TransformPoint(Rotation(-tilt), pen_ - middle) / radii;
        // Radii too small to span the chord grow until it is a diameter. With radii of 5 from (0,
        // 0) to (20, 0), the start is (-2, 0), so the radii double to 10 and the start becomes
        // (-1, 0).
        const double tooSmallBy = std::max(glm::length(start), 1.0);
        radii *= tooSmallBy;
        start /= tooSmallBy;
        // The centre lies at right angles to the chord, at a distance that puts the start on the
        // unit circle. The lower limit of 0 absorbs rounding when the chord is a diameter.
        const double reach = std::sqrt(std::max(1 / glm::dot(start, start) - 1, 0.0));
        const glm::dvec2 centre = glm::dvec2(start.y, -start.x) * (large == sweep ? -reach : reach);
        const glm::dmat3 toPath = Translation(middle.x, middle.y) * Rotation(tilt) *
                                  Matrix(radii.x, 0, 0, radii.y, 0, 0) * Translation(centre.x, centre.y);

        const double from = std::atan2(start.y - centre.y, start.x - centre.x);
        double turn = std::atan2(-start.y - centre.y, -start.x - centre.x) - from;
        // The difference of two angles can have the wrong sign for the wanted direction; a full
        // turn corrects it, such as -180 degrees to 180.
        if (sweep != (turn > 0)) {
            turn += sweep ? 2 * kPi : -2 * kPi;
        }
        // Each piece covers at most a quarter turn, which a cubic follows closely. The small
        // allowance keeps an exact half turn at two pieces when rounding lands just above.
        const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(turn) / (kPi / 2) - 1e-6)));
        const double step = turn / pieces;
        // The usual handle length for a circular arc, about 0.5523 for a quarter. It takes the
        // sign of the step, so handles also point the right way on backward arcs.
        const double handle = 4.0 / 3 * std::tan(step / 4);
        const auto along = [&](double angle, double ahead) {
            const glm::dvec2 out{std::cos(angle), std::sin(angle)};
            return TransformPoint(toPath, out + glm::dvec2(-out.y, out.x) * ahead);
        };
        for (int i = 1; i <= pieces; ++i) {
            const double to = from + step * i;
            // The last piece ends on the given point itself, so rounding does not build up into
            // the next segment.
            CubicTo(along(to - step, handle), along(to, -handle), i == pieces ? end : along(to, 0));
        }
    }

    Scanner scanner_;
    std::vector<SvgCurve> curves_;
    glm::dvec2 pen_{0};
    glm::dvec2 lastHandle_{0};
    char lastKind_ = '\0';
};

std::string PathDataOf(pugi::xml_node element) {
    const std::string_view kind = element.name();
    const auto number = [&](const char* name, double otherwise = 0) {
        const pugi::xml_attribute attribute = element.attribute(name);
        return attribute ? Scanner(attribute.value()).Number() : otherwise;
    };
    if (kind == "path") {
        return element.attribute("d").value();
    }
    if (kind == "polygon" || kind == "polyline") {
        // Pairs after the first are read as lines, since numbers that follow an M are. Empty
        // points fail in the scanner.
        return fmt::format("M{}{}", element.attribute("points").value(), kind == "polygon" ? "Z" : "");
    }
    if (kind == "line") {
        return fmt::format("M{} {} {} {}", number("x1"), number("y1"), number("x2"), number("y2"));
    }
    if (kind == "circle" || kind == "ellipse") {
        // A circle has only r, which fills in for both radii. The outline is two half arcs, from
        // the right end to the left and back, because one arc cannot end where it starts.
        const double rx = number("rx", number("r"));
        return fmt::format("M{0} {2}A{3} {4} 0 0 1 {1} {2}A{3} {4} 0 0 1 {0} {2}Z", number("cx") + rx,
                           number("cx") - rx, number("cy"), rx, number("ry", rx));
    }
    if (kind == "rect") {
        // A missing radius copies the other, and each is capped at half its side: a width of 10
        // with rx 8 gets 5. Without radii the corner arcs have no length and vanish, leaving four
        // plain lines.
        const double rx = std::min(number("rx", number("ry")), number("width") / 2);
        const double ry = std::min(number("ry", number("rx")), number("height") / 2);
        return fmt::format("M{0} {1}h{2}{6}{4} {5}v{3}{6}{7} {5}h{8}{6}{7} {9}v{10}{6}{4} {9}Z",
                           number("x") + rx, number("y"), number("width") - 2 * rx, number("height") - 2 * ry,
                           rx, ry, fmt::format("a{} {} 0 0 1 ", rx, ry), -rx, 2 * rx - number("width"), -ry,
                           2 * ry - number("height"));
    }
    throw std::invalid_argument(fmt::format("a <{}> cannot be a shape", kind));
}

} // namespace

std::vector<glm::dvec2> SvgCurve::Flattened(double tolerance) const {
    std::vector<glm::dvec2> points{controls.front()};
    // A curve that is only a starting point has no segment and gives just that point.
    for (std::size_t i = 0; i + 3 < controls.size(); i += 3) {
        const glm::dvec2* p = &controls[i];
        // Wang's bound on how many even steps keep a cubic within the tolerance.
        const double bend =
            std::max(glm::length(p[0] - 2.0 * p[1] + p[2]), glm::length(p[1] - 2.0 * p[2] + p[3]));
        constexpr double kMostSteps = 256;
        // A bend of 12 with a tolerance of 0.25 needs the root of 36, so 6 steps. A straight line
        // with handles at its thirds has next to no bend and takes one. The tolerance must be
        // above zero.
        const double steps = std::clamp(std::ceil(std::sqrt(0.75 * bend / tolerance)), 1.0, kMostSteps);
        for (int step = 1; step <= steps; ++step) {
            const double t = step / steps;
            const double u = 1 - t;
            points.push_back(u * u * u * p[0] + 3 * u * u * t * p[1] + 3 * u * t * t * p[2] +
                             t * t * t * p[3]);
        }
    }
    // The last point repeats the start, because closing brought the pen back there.
    if (closed && points.size() > 1) {
        points.pop_back();
    }
    return points;
}

std::vector<double> ParseSvgNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (Scanner scanner(text); !scanner.AtEnd();) {
        numbers.push_back(scanner.Number());
    }
    return numbers;
}

std::vector<SvgCurve> ParseSvgPath(std::string_view data) {
    return PathReader(data).Read();
}

glm::dmat3 ParseSvgTransform(std::string_view text) {
    glm::dmat3 transform(1);
    for (Scanner scanner(text); !scanner.AtEnd();) {
        const std::string name = scanner.Word();
        if (!scanner.Accept('(')) {
            scanner.Fail("'('");
        }
        std::vector<double> numbers;
        while (!scanner.Accept(')')) {
            numbers.push_back(scanner.Number());
        }
        // Multiplying on the right makes the last transform in the text act first: "translate(10
        // 0) scale(2)" takes x 1 to 12. Empty text leaves the identity.
        transform *= OneTransform(name, numbers);
    }
    return transform;
}

glm::dmat3 TransformToDrawing(pugi::xml_node element) {
    glm::dmat3 transform(1);
    for (pugi::xml_node node = element; node; node = node.parent()) {
        // Each ancestor goes on the left, so it acts after those nearer the element. The document
        // node above the root has no attributes and adds the identity.
        transform = ParseSvgTransform(node.attribute("transform").value()) * transform;
    }
    return transform;
}

glm::dvec2 TransformPoint(const glm::dmat3& transform, glm::dvec2 point) {
    return transform * glm::dvec3(point, 1);
}

std::vector<SvgCurve> CurvesOf(pugi::xml_node element) {
    const glm::dmat3 transform = TransformToDrawing(element);
    std::vector<SvgCurve> curves = ParseSvgPath(PathDataOf(element));
    // Moving the controls moves the whole curve exactly, since these transforms are affine.
    // Flattening afterwards therefore has its tolerance in drawing units.
    for (SvgCurve& curve : curves) {
        for (glm::dvec2& control : curve.controls) {
            control = TransformPoint(transform, control);
        }
    }
    return curves;
}

} // namespace wenla
