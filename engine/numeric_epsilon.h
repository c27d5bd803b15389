// Inside the engine: the limit of a slowly converging sequence by Wynn's epsilon algorithm, as the
// integral uses it for the sums that an end-point singularity keeps from converging.
#pragma once

#include <vector>

class EpsilonExtrapolation {
 public:
  struct Estimate {
    double value;
    double error;  // infinite until the estimates of several elements can be compared
  };

  // Takes the next element of the sequence and gives the best estimate of its limit so far.
  Estimate Add(double element);
  // Whether the table has fallen back to its last element alone: the newest elements agree to
  // their last bits, or behave too irregularly to extrapolate.
  bool Collapsed() const { return collapsed_; }

 private:
  // The even columns of the table's two newest ascending diagonals: latest_[k] is epsilon(2k) of
  // the element k places back along the diagonal that ends at the newest element; previous_ is the
  // diagonal before it.
  std::vector<double> latest_;
  std::vector<double> previous_;
  // The elements the table stands for (fewer after a collapse or when it is full).
  int count_ = 0;
  int calls_ = 0;
  // The best estimates of the last three calls that gave one: the error compares with them.
  double recent_[3] = {0.0, 0.0, 0.0};
  bool collapsed_ = false;
};
