// Products, determinants and inverses.
#include "geometry/matrix.h"

#include <algorithm>
#include <cmath>

#include "shell/console/print.h"

namespace mirvo {

// Builds 3 x 3 algebra on dot and cross products, with care for column storage. `matvec` takes its
// matrix as rows, so `transform` transposes first, and `matmul` transforms the columns of its
// right factor one by one, which means that the right factor acts first.
double vnorm(const Vector& v) { return std::sqrt(v[1] * v[1] + v[2] * v[2] + v[0] * v[0]); }

Vector vprod(const Vector& q, const Vector& r) {
    return {q[1] * r[2] - q[2] * r[1], q[2] * r[0] - q[0] * r[2], q[0] * r[1] - q[1] * r[0]};
}

bool is_finite(const Vector& v) {
    return std::ranges::all_of(v, [](double element) { return std::isfinite(element); });
}

double det3(const Matrix& a) {
    const Matrix rows = transp(a);
    return dot(rows[0], vprod(rows[1], rows[2]));
}

Matrix transp(const Matrix& a) {
    return {
        {{a[0][0], a[1][0], a[2][0]}, {a[0][1], a[1][1], a[2][1]}, {a[0][2], a[1][2], a[2][2]}}};
}

Matrix matmul(const Matrix& q, const Matrix& r) {
    return {transform(q, r[0]), transform(q, r[1]), transform(q, r[2])};
}

Vector transform(const Matrix& m, const Vector& v) { return matvec(transp(m), v); }

// The sums start from +0, so that no index or angle is printed as -0.
Vector matvec(const Matrix& m, const Vector& v) {
    return {0.0 + dot(m[0], v), 0.0 + dot(m[1], v), 0.0 + dot(m[2], v)};
}

std::optional<Matrix> matinv(const Matrix& a, double least) {
    const double determinant = det3(a);
    // The cross product of two columns, over the determinant, is a row of the inverse, hence the
    // `transp` on return. For a diagonal of 2, 4, 5 the first is 20 / 40 = 0.5.
    Matrix cofactors{vprod(a[1], a[2]), vprod(a[2], a[0]), vprod(a[0], a[1])};
    for (Vector& group : cofactors) {
        for (double& element : group) element /= determinant;
    }
    // Tested after the division: a zero determinant has by then only made infinities or NaN, which
    // are discarded here.
    if (std::abs(determinant) >= least && std::ranges::all_of(cofactors, is_finite))
        return transp(cofactors);
    dprint(To::console, "MATINV: Singular Determinant\a\n");
    return std::nullopt;
}

}  // namespace mirvo
