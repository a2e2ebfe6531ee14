#pragma once

#include <vector>

#include "GUI/Control/GestureTypes.h"

namespace FingerRecognizer {

// Names a drawn stroke by the nearest of a few templates, the classic unistroke way: resample to
// 128 points, scale each axis into a 250-unit square, move the centroid to the origin, and take the
// template with the smallest mean point-to-point distance. The score is 1 - distance / half the
// square's diagonal (it can fall below 0 for a stroke far from every template).
//
// A stroke with no length (one point, or all its points in one place) is no gesture: kind 34 and
// score 0, never a division by zero.
class GeometricRecognizer {
public:
    static constexpr int kPointsPerPath = 128;
    static constexpr int kSquareSize = 250;
    static constexpr double kHalfDiagonal = 176.7766952966369;
    static constexpr double kAnglePrecision = 2;
    static constexpr double kGoldenRatio = 0.6180339887498949;

    GeometricRecognizer();

    // The five built-in templates: kinds 2, 3, 14, 15 and 33, in that order.
    void loadTemplates();
    void addTemplate(E_INPUT_KIND kind, const Path2D& points);
    const std::vector<GestureTemplate>& getTemplates() const { return m_templates; }

    RecognitionResult recognize(const Path2D& points) const;

    // Off by default, and the game never switches it on: a line down must not read as a line up.
    void setRotationInvariance(bool on);
    bool getRotationInvariance() const { return m_rotationInvariance; }

    // The normalising steps and measures, each on its own copy of the points.
    Path2D normalizePath(const Path2D& points) const;
    Path2D resample(const Path2D& points) const;
    Path2D rotateToZero(const Path2D& points) const;
    Path2D rotateBy(const Path2D& points, double degrees) const;
    Path2D scaleToSquare(const Path2D& points) const;
    Path2D translateToOrigin(const Path2D& points) const;
    Rectangle boundingBox(const Path2D& points) const;
    Point2D centroid(const Path2D& points) const;
    double getDistance(const Point2D& a, const Point2D& b) const;
    double pathLength(const Path2D& points) const;
    // The mean distance over the points both paths have.
    double pathDistance(const Path2D& a, const Path2D& b) const;
    double distanceAtAngle(const Path2D& points, const GestureTemplate& gesture, double degrees) const;
    double distanceAtBestAngle(const Path2D& points, const GestureTemplate& gesture) const;

private:
    double m_angleRange = 0;
    bool m_rotationInvariance = false;
    std::vector<GestureTemplate> m_templates;
};

}  // namespace FingerRecognizer
