#pragma once
// Where a write to a path lands when the path is a symbolic link. Every
// writer of a file the user keeps (pages, the user's named URLs) follows the
// same rule: the link stays a link and the file it leads to is replaced.

#include <string>

/// The final target of path when it is a chain of symbolic links (a
/// relative link resolves against the folder of the link that holds it),
/// else path itself. The target need not exist (a dangling link). False
/// when the chain cannot be followed, with errno ELOOP for a loop or a chain
/// of more than 40 links, ENAMETOOLONG, or what reading a link failed with.
bool resolveSymbolicLinks(const std::string& path, std::string& target);
