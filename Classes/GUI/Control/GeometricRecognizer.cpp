/*
 * Matches a stroke against stored templates by bringing both into the same form and measuring how
 * far apart their points lie. addTemplate and recognize both go through normalizePath, so point 5
 * of a stroke can be compared directly with point 5 of a template. Each step returns a new path
 * and leaves its input alone; the state kept between calls is the template list and the rotation
 * setting. Templates have to be loaded before recognize can name anything.
 */
#include "GUI/Control/GeometricRecognizer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "GUI/Control/SampleGestures.h"

namespace FingerRecognizer {

GeometricRecognizer::GeometricRecognizer() {
    setRotationInvariance(false);
}

// Choose this before adding templates. They are normalised once, when added, so a later switch
// would leave them unrotated while new strokes are rotated, or the reverse. The range is the
// number of degrees searched to either side.
void GeometricRecognizer::setRotationInvariance(bool on) {
    m_rotationInvariance = on;
    m_angleRange = on ? 45 : 0;
}

// Adds to the list without emptying it, so a second call stores the same five again.
void GeometricRecognizer::loadTemplates() {
    addTemplate(E_INPUT_KIND_LINE_UP_TO_DOWN, SampleGestures::getGestureUpToDownLine());
    addTemplate(E_INPUT_KIND_LINE_DOWN_TO_UP, SampleGestures::getGestureDownToUpLine());
    addTemplate(E_INPUT_KIND_CIRCLE, SampleGestures::getGestureCircle());
    addTemplate(E_INPUT_KIND_CIRCLE_R, SampleGestures::getGestureCircleR());
    addTemplate(E_INPUT_KIND_SWIPE_RIGHT, SampleGestures::getSwipeRight());
}

void GeometricRecognizer::addTemplate(E_INPUT_KIND kind, const Path2D& points) {
    m_templates.push_back({kind, normalizePath(points)});
}

RecognitionResult GeometricRecognizer::recognize(const Path2D& points) const {
    if (m_templates.empty())
        return {E_INPUT_KIND_NONE, 0};
    // Nothing to compare: resampling a path of no length would divide by zero.
    if (points.size() < 2 || pathLength(points) <= 0)
        return {E_INPUT_KIND_NONE, 0};
    Path2D normalised = normalizePath(points);
    double best = std::numeric_limits<double>::max();
    int bestIndex = -1;
    for (size_t i = 0; i < m_templates.size(); ++i) {
        double d = distanceAtBestAngle(normalised, m_templates[i]);
        // A strict comparison, so on a tie the template added first wins.
        if (d < best) {
            best = d;
            bestIndex = static_cast<int>(i);
        }
    }
    if (bestIndex < 0)
        return {E_INPUT_KIND_NONE, 1.0};
    // A mean distance of 0 scores 1, and one of about 44.19, a quarter of the half diagonal,
    // scores 0.75.
    return {m_templates[bestIndex].kind, 1.0 - best / kHalfDiagonal};
}

Path2D GeometricRecognizer::normalizePath(const Path2D& points) const {
    Path2D p = resample(points);
    if (m_rotationInvariance)
        p = rotateToZero(p);
    // Scaling comes first because it multiplies raw coordinates and so moves the path as well; the
    // shift to the origin then removes any offset.
    return translateToOrigin(scaleToSquare(p));
}

Path2D GeometricRecognizer::resample(const Path2D& points) const {
    if (points.empty())
        return Path2D(kPointsPerPath);
    // 128 points have 127 gaps between them: a stroke 254 units long gets a point every 2 units.
    const double interval = pathLength(points) / (kPointsPerPath - 1);
    Path2D out;
    out.reserve(kPointsPerPath);
    out.push_back(points[0]);
    if (interval <= 0) {
        out.resize(kPointsPerPath, points[0]);
        return out;
    }
    // `previous` stands for the point the classic form inserts into the input after each new
    // point, so that the next step measures from there.
    Point2D previous = points[0];
    double walked = 0;
    size_t i = 1;
    while (i < points.size() && out.size() < static_cast<size_t>(kPointsPerPath)) {
        const Point2D& current = points[i];
        double d = getDistance(previous, current);
        // i stays put when a point is added, so one long segment can yield several. With an
        // interval of 4, a segment from 0 to 10 gives points at 4 and 8, and the remaining 2 are
        // carried in walked, so the next point lies 2 units into the following segment. Repeated
        // input points have d = 0 and are stepped over without a division.
        if (d > 0 && walked + d >= interval) {
            double t = (interval - walked) / d;
            Point2D q{previous.x + t * (current.x - previous.x), previous.y + t * (current.y - previous.y)};
            out.push_back(q);
            previous = q;
            walked = 0;
        } else {
            walked += d;
            previous = current;
            ++i;
        }
    }
    // Rounding can leave the last point out; the path always ends where the stroke ended.
    while (out.size() < static_cast<size_t>(kPointsPerPath))
        out.push_back(points.back());
    return out;
}

Path2D GeometricRecognizer::rotateToZero(const Path2D& points) const {
    if (points.empty())
        return points;
    Point2D c = centroid(points);
    double theta = std::atan2(c.y - points[0].y, c.x - points[0].x);
    // Turning back by theta puts the centroid straight along the positive x axis from the first
    // point, so strokes drawn at different tilts start the comparison alike.
    return rotateBy(points, -theta * 180.0 / std::numbers::pi);
}

Path2D GeometricRecognizer::rotateBy(const Path2D& points, double degrees) const {
    Point2D c = centroid(points);
    double radians = degrees * std::numbers::pi / 180.0;
    double cosine = std::cos(radians);
    double sine = std::sin(radians);
    Path2D out;
    out.reserve(points.size());
    for (const Point2D& p : points) {
        double dx = p.x - c.x;
        double dy = p.y - c.y;
        out.push_back({dx * cosine - dy * sine + c.x, dx * sine + dy * cosine + c.y});
    }
    return out;
}

Path2D GeometricRecognizer::scaleToSquare(const Path2D& points) const {
    Rectangle box = boundingBox(points);
    Path2D out;
    out.reserve(points.size());
    for (const Point2D& p : points) {
        // Each axis has its own factor, so proportions are not kept: a box of 50 by 100 is
        // multiplied by 5 across and 2.5 up. A perfectly straight upright or level stroke has one
        // side of 0, and that coordinate becomes 0 instead of dividing by it.
        double x = box.width > 0 ? p.x * kSquareSize / box.width : 0;
        double y = box.height > 0 ? p.y * kSquareSize / box.height : 0;
        out.push_back({x, y});
    }
    return out;
}

Path2D GeometricRecognizer::translateToOrigin(const Path2D& points) const {
    Point2D c = centroid(points);
    Path2D out;
    out.reserve(points.size());
    for (const Point2D& p : points)
        out.push_back({p.x - c.x, p.y - c.y});
    return out;
}

Rectangle GeometricRecognizer::boundingBox(const Path2D& points) const {
    if (points.empty())
        return {};
    double minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (const Point2D& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// The average of the points, not the middle of the box, so a part of the path with more points
// pulls it closer.
Point2D GeometricRecognizer::centroid(const Path2D& points) const {
    if (points.empty())
        return {};
    double x = 0, y = 0;
    for (const Point2D& p : points) {
        x += p.x;
        y += p.y;
    }
    double n = static_cast<double>(points.size());
    return {x / n, y / n};
}

double GeometricRecognizer::getDistance(const Point2D& a, const Point2D& b) const {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

double GeometricRecognizer::pathLength(const Path2D& points) const {
    double length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += getDistance(points[i - 1], points[i]);
    return length;
}

double GeometricRecognizer::pathDistance(const Path2D& a, const Path2D& b) const {
    size_t n = std::min(a.size(), b.size());
    if (n == 0)
        return std::numeric_limits<double>::max();
    // The largest double cannot pass the strict test in recognize, so an empty path is not chosen
    // as a match.
    double sum = 0;
    for (size_t i = 0; i < n; ++i)
        sum += getDistance(a[i], b[i]);
    return sum / static_cast<double>(n);
}

double GeometricRecognizer::distanceAtAngle(const Path2D& points, const GestureTemplate& gesture,
                                            double degrees) const {
    if (degrees == 0)
        return pathDistance(points, gesture.points);
    return pathDistance(rotateBy(points, degrees), gesture.points);
}

// A golden-section search for the angle with the smallest distance. With rotation off both ends
// are 0, the loop is skipped and the plain distance comes back. With a range of 45 the first
// probes lie near -10.6 and 10.6 degrees, and the 90 degree span shrinks by 0.618 a round, falling
// to 2 or less after eight rounds.
double GeometricRecognizer::distanceAtBestAngle(const Path2D& points, const GestureTemplate& gesture) const {
    double a = -m_angleRange;
    double b = m_angleRange;
    double x1 = kGoldenRatio * a + (1 - kGoldenRatio) * b;
    double f1 = distanceAtAngle(points, gesture, x1);
    double x2 = (1 - kGoldenRatio) * a + kGoldenRatio * b;
    double f2 = distanceAtAngle(points, gesture, x2);
    while (std::abs(b - a) > kAnglePrecision) {
        // The smaller distance shows which end to cut off. The probe that stays already sits at
        // the golden position of the shorter span, so each round measures one new angle instead of
        // two.
        if (f1 < f2) {
            b = x2;
            x2 = x1;
            f2 = f1;
            x1 = kGoldenRatio * a + (1 - kGoldenRatio) * b;
            f1 = distanceAtAngle(points, gesture, x1);
        } else {
            a = x1;
            x1 = x2;
            f1 = f2;
            x2 = (1 - kGoldenRatio) * a + kGoldenRatio * b;
            f2 = distanceAtAngle(points, gesture, x2);
        }
    }
    return std::min(f1, f2);
}

}  // namespace FingerRecognizer
