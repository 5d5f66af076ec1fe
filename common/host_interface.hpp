// What the frame needs of a host: the view of the inputs that the checks
// read, output creation and hand-over. One adapter per binding implements
// it (common/host.cpp: the MEX interface; common/host_native.cpp: Octave's
// native interface); nothing outside common/ sees either.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace frame {

class Host {
 public:
  virtual ~Host() = default;  // destroys every output not handed over

  // --- inputs, numbered from 0 here (the Call numbers them from 1) -------
  virtual std::size_t rows(int k) const = 0;   // leading extent
  virtual std::size_t cols(int k) const = 0;   // product of the trailing extents
  virtual std::size_t count(int k) const = 0;  // number of elements
  virtual bool is_double(int k) const = 0;
  virtual bool is_complex(int k) const = 0;
  virtual bool is_sparse(int k) const = 0;
  virtual std::string class_name(int k) const = 0;
  // Data of a real, full double input, read in place.
  virtual const double* data(int k) = 0;

  // --- outputs, created in output order and owned until hand_over() -----
  // ndim extents (2 to 4); zero: every element starts at 0.0. Throws
  // std::bad_alloc when memory runs out.
  virtual double* create(int ndim, const std::size_t* extents, bool zero) = 0;
  // Gives the first n outputs to the host and destroys the others.
  virtual void hand_over(std::size_t n) = 0;
};

}  // namespace frame
