/// Arithmetic on single numbers. Angles are in degrees.
#pragma once

namespace wenla {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;

template <class T>
constexpr T Min(T a, T b) {
    return b < a ? b : a;
}
template <class T>
constexpr T Max(T a, T b) {
    return a < b ? b : a;
}
template <class T>
constexpr T Abs(T value) {
    return value < 0 ? -value : value;
}
/// The lower bound wins when the bounds cross.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return Max(low, Min(value, high));
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.f, 1.f);
}
/// 1 for zero too.
constexpr float Sign(float value) {
    return value < 0 ? -1.f : 1.f;
}

/// For numbers, vectors and colours. Lands exactly on `to` at 1, and goes on beyond it.
template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// Lands exactly.
constexpr float MoveTowards(float current, float target, float maxStep) {
    return Abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

/// Half to even. These three give 0 for not-a-number and stop at the ends of the range.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
/// Towards zero; unlike a cast, safe for any value.
int TruncateToInt(float value);

/// Wraps into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);
bool Approximately(float a, float b);

} // namespace wenla
