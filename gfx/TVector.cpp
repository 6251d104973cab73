/*
 * Vector arithmetic in doubles; the Create helpers return new shared vectors, and the other
 * methods change this one in place.
 */
#include "gfx/TVector.h"

#include "platform/Platform.h"

#include <cmath>

namespace {
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
}

std::shared_ptr<TVector> TVector::Create(double x, double y) {
    auto v = std::make_shared<TVector>();
    v->x = x;
    v->y = y;
    return v;
}

std::shared_ptr<TVector> TVector::CreateFromPoints(double x1, double y1, double x2, double y2) {
    // The vector points from the first point to the second.
    return Create(x2 - x1, y2 - y1);
}

std::shared_ptr<TVector> TVector::CreateFromVectorsAdded(const TVector& a, const TVector& b) {
    return Create(a.x + b.x, a.y + b.y);
}

std::shared_ptr<TVector> TVector::CreateFromVectorScaled(const TVector& a, double s) {
    return Create(a.x * s, a.y * s);
}

std::shared_ptr<TVector> TVector::CreateFromVectorsSubtracted(const TVector& a, const TVector& b) {
    return Create(b.x - a.x, b.y - a.y);
}

void TVector::AddVector(const TVector& v) {
    x += v.x;
    y += v.y;
}

void TVector::SubtractVector(const TVector& v) {
    x -= v.x;
    y -= v.y;
}

void TVector::Multiply(double s) {
    x *= s;
    y *= s;
}

void TVector::Scale(double s) {
    Multiply(s);
}

void TVector::Reverse() {
    x = -x;
    y = -y;
}

void TVector::CopyFrom(const TVector& v) {
    x = v.x;
    y = v.y;
}

std::shared_ptr<TVector> TVector::CreateCopy() const {
    return Create(x, y);
}

double TVector::CalcLength() const {
    return std::sqrt(x * x + y * y);
}

double TVector::CalcSlope() const {
    // The slope is y over x; a vertical vector has x of 0.
    return y / x;
}

double TVector::DotProduct(const TVector& v) const {
    return x * v.x + y * v.y;
}

std::shared_ptr<TVector> TVector::CalcNormal() const {
    // A quarter turn: (1,0) gives (0,1).
    return Create(-y, x);
}

void TVector::Normalise() {
    double l = CalcLength();
    // A zero vector stays zero instead of dividing by zero.
    if (l == 0) return;
    x /= l;
    y /= l;
}

void TVector::Rotate(double degrees) {
    double a = degrees * kDegToRad;
    // The standard rotation: 90 degrees turns (1,0) into (0,1).
    double nx = x * std::cos(a) - y * std::sin(a);
    double ny = x * std::sin(a) + y * std::cos(a);
    x = nx;
    y = ny;
}

void TVector::Rebound(const TVector& surface) {
    auto n = surface.CalcNormal();
    n->Normalise();
    // v - 2(v·n)n with n the unit normal of the surface: a surface of (1,0) has normal (0,1), and
    // v = (3,-4) gives d = -4 and a result of (3,4).
    double d = n->DotProduct(*this);
    x -= 2 * d * n->x;
    y -= 2 * d * n->y;
}

void TVector::Draw(float px, float py, int) const {
    platform::Services().display().DrawLine(px, py, px + static_cast<float>(x), py + static_cast<float>(y));
}
