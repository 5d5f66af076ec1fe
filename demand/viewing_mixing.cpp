// The mixed draws of one market as one matrix product. Kept in its own
// file: GCC 12 reports a false maybe-uninitialized warning inside Eigen's
// AVX-512 packing code, silenced here and nowhere else.
#define EIGEN_DONT_PARALLELIZE
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <Eigen/Core>

#include "demand/viewing_model.hpp"

namespace demand {

void mix_draws(const double* draw_mixing_matrix, const double* normal_draw,
               double* mixed_draw, std::ptrdiff_t n_channels,
               std::ptrdiff_t n_households) {
  using Matrix = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic>;
  Eigen::Map<const Matrix> mixing(draw_mixing_matrix, n_channels, n_channels);
  Eigen::Map<const Matrix> draws(normal_draw, n_channels, n_households);
  Eigen::Map<Matrix> mixed(mixed_draw, n_channels, n_households);
  mixed.noalias() = mixing * draws;  // z(j, i) = sum_k M(j, k) e(k, i)
}

}  // namespace demand
