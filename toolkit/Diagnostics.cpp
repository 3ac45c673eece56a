#include "toolkit/Diagnostics.h"

namespace zel {

static std::vector<std::string>& list() {
    static std::vector<std::string> l;
    return l;
}

void reportProblem(std::string problem) {
    // A loop that keeps making the same mistake must not grow without end.
    if (list().size() < 1000)
        list().push_back(std::move(problem));
}

const std::vector<std::string>& problems() { return list(); }

void clearProblems() { list().clear(); }

}  // namespace zel
