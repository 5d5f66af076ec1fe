// The mixed draws of one market as one matrix product. Kept in its own
// file: GCC 12 reports a false maybe-uninitialized warning inside Eigen's
// AVX-512 packing code, silenced here and nowhere else.
#define EIGEN_DONT_PARALLELIZE
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <Eigen/Core>

#include "demand/viewing_model.hpp"

namespace demand {

// The product reads and writes only these matrices, whose storage Eigen
// aligns itself, so that the kernel it picks and the rounding of every mixed
// draw are the same for every market, call and thread, wherever the caller's
// draws lie in memory.
struct DrawMixer::Matrices {
  using Matrix = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic>;
  Matrix mixing;  // n_channels x n_channels: draw_mixing_matrix
  Matrix draws;   // n_channels x n_households: the market's normal draws
  Matrix mixed;   // n_channels x n_households: z
};

DrawMixer::DrawMixer(const double* draw_mixing_matrix, std::int32_t n_channels,
                     std::int32_t n_households)
    : m_(new Matrices) {
  const std::ptrdiff_t n = frame::extent(n_channels);
  const std::ptrdiff_t households = frame::extent(n_households);
  m_->mixing = Eigen::Map<const Matrices::Matrix>(draw_mixing_matrix, n, n);
  m_->draws.resize(n, households);
  m_->mixed.resize(n, households);
}

DrawMixer::~DrawMixer() = default;
DrawMixer::DrawMixer(DrawMixer&&) noexcept = default;

const double* DrawMixer::mix(const double* normal_draw) {
  m_->draws = Eigen::Map<const Matrices::Matrix>(normal_draw, m_->draws.rows(),
                                                 m_->draws.cols());
  m_->mixed.noalias() = m_->mixing * m_->draws;  // z(j, i) = sum_k M(j, k) e(k, i)
  return m_->mixed.data();
}

}  // namespace demand
