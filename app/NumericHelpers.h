#pragma once

class TCircle;
class TLine;

// Uniform integer from low to high, both included (a range given high to low is swapped), drawn from the
// program's one seedable generator.
int RandomInt(int low, int high);
void SeedRandomInt(unsigned seed);
int NextPowerOfTwo(int n);
void Clamp100(int& variable);
int RoundToInt(double x);
// a + b, stopping at the largest (or smallest) int instead of wrapping round: sums of cash, time and counts.
int AddHeld(int a, int b);
// Sound pan from -0.5 at the left edge of the screen to 0.5 at the right.
float PanFromX(float x);
// The frame of an animation at counter within length: forward 1 counts from the first frame, 0 from the
// last. Never returns frames or more, nor less than 0.
int AnimFrame(float counter, float length, int frames, int forward);
// 0.5 + sin((x - 0.5) * 180 degrees) / 2.
double SmoothStep(double x);
int CircleTouchesLine(const TCircle& circle, const TLine& line);
// 1 when the two points are at most d apart.
int WithinDistance(double x1, double y1, double x2, double y2, double d);
int PointNearSegment(double x1, double y1, double x2, double y2, double px, double py, double distance);
