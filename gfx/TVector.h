#pragma once

#include <memory>

// A 2D vector.
class TVector {
public:
    double x = 0, y = 0;

    static std::shared_ptr<TVector> Create(double x, double y);
    static std::shared_ptr<TVector> CreateFromPoints(double x1, double y1, double x2, double y2);
    static std::shared_ptr<TVector> CreateFromVectorsAdded(const TVector& a, const TVector& b);
    static std::shared_ptr<TVector> CreateFromVectorScaled(const TVector& a, double s);
    // b - a (note the order).
    static std::shared_ptr<TVector> CreateFromVectorsSubtracted(const TVector& a, const TVector& b);
    void AddVector(const TVector& v);
    void SubtractVector(const TVector& v);
    void Multiply(double s);
    void Scale(double s);
    void Reverse();
    void CopyFrom(const TVector& v);
    std::shared_ptr<TVector> CreateCopy() const;
    double CalcLength() const;
    double CalcSlope() const;
    double DotProduct(const TVector& v) const;
    std::shared_ptr<TVector> CalcNormal() const;
    void Normalise();
    void Rotate(double degrees);
    // Reflects the vector off a surface given by the vector surface.
    void Rebound(const TVector& surface);
    // A line from (px, py) to (px + x, py + y) in the current colour.
    void Draw(float px, float py, int lastPixel) const;
};
