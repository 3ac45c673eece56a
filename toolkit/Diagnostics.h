#pragma once
// Mistakes of the program that the toolkit notices but a user could not
// (data exchange with a control the template does not have, a subclass of
// a control of another class). They are collected, not printed; drivers and
// tests read them.

#include <string>
#include <vector>

namespace zel {

void reportProblem(std::string problem);
const std::vector<std::string>& problems();
void clearProblems();

}  // namespace zel
