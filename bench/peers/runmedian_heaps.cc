// The running median as a user would write it: two heaps of doubles, the
// lower one holding the larger half's ceiling, read with scanf and printed
// with printf.
#include <cmath>
#include <cstdio>
#include <functional>
#include <queue>
#include <vector>

int main() {
  std::priority_queue<double> lower;
  std::priority_queue<double, std::vector<double>, std::greater<double>> upper;
  double value;
  while (std::scanf("%lf", &value) == 1) {
    if (!lower.empty() && value < lower.top()) {
      lower.push(value);
    } else {
      upper.push(value);
    }
    if (lower.size() > upper.size() + 1) {
      upper.push(lower.top());
      lower.pop();
    } else if (upper.size() > lower.size()) {
      lower.push(upper.top());
      upper.pop();
    }
    double median = lower.size() > upper.size() ? lower.top() : std::floor((lower.top() + upper.top()) / 2);
    std::printf("%.0f\n", median);
  }
  return 0;
}
