#pragma once
// Colours as eyes with colour blindness see them, and how far apart two of
// them look: the simulation of Machado, Oliveira and Fernandes (2009) at
// full severity, applied in linear RGB; CIELAB under D65; distances CIE76.

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<Vision, 4> Visions{Vision::Normal, Vision::Protanopia,
                                               Vision::Deuteranopia, Vision::Tritanopia};

inline QString NameOf(Vision vision) {
    switch (vision) {
        case Vision::Protanopia:
            return "protanopia";
        case Vision::Deuteranopia:
            return "deuteranopia";
        case Vision::Tritanopia:
            return "tritanopia";
        default:
            return "normal";
    }
}

using Rgb = std::array<double, 3>;  // sRGB, 0 to 255 each
struct Lab {
    double L, a, b;
};

inline double Linear(double srgb255) {
    const double c = srgb255 / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The colour in CIELAB (D65) as `vision` sees it.
inline Lab SeenAs(const Rgb& srgb, Vision vision) {
    using Matrix = std::array<std::array<double, 3>, 3>;
    static constexpr Matrix Same{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    static constexpr Matrix Protan{{{0.152286, 1.052583, -0.204868},
                                    {0.114503, 0.786281, 0.099216},
                                    {-0.003882, -0.048116, 1.051998}}};
    static constexpr Matrix Deutan{{{0.367322, 0.860646, -0.227968},
                                    {0.280085, 0.672501, 0.047413},
                                    {-0.011820, 0.042940, 0.968881}}};
    static constexpr Matrix Tritan{{{1.255528, -0.076749, -0.178779},
                                    {-0.078411, 0.930809, 0.147602},
                                    {0.004733, 0.691367, 0.303900}}};
    const Matrix& m = vision == Vision::Protanopia     ? Protan
                      : vision == Vision::Deuteranopia ? Deutan
                      : vision == Vision::Tritanopia   ? Tritan
                                                       : Same;
    const Rgb linear{Linear(srgb[0]), Linear(srgb[1]), Linear(srgb[2])};
    Rgb seen{};
    for (int i = 0; i < 3; ++i)
        seen[i] =
            std::clamp(m[i][0] * linear[0] + m[i][1] * linear[1] + m[i][2] * linear[2], 0.0, 1.0);
    const double x = (0.4124564 * seen[0] + 0.3575761 * seen[1] + 0.1804375 * seen[2]) / 0.95047;
    const double y = 0.2126729 * seen[0] + 0.7151522 * seen[1] + 0.0721750 * seen[2];
    const double z = (0.0193339 * seen[0] + 0.1191920 * seen[1] + 0.9503041 * seen[2]) / 1.08883;
    auto f = [](double t) {
        constexpr double d = 6.0 / 29.0;
        return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29.0;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

inline double DeltaE76(const Lab& p, const Lab& q) {
    return std::hypot(p.L - q.L, p.a - q.a, p.b - q.b);
}

// How far apart two colours are in grey: their lightness L* alone.
inline double GreyDifference(const Rgb& p, const Rgb& q) {
    return std::abs(SeenAs(p, Vision::Normal).L - SeenAs(q, Vision::Normal).L);
}
