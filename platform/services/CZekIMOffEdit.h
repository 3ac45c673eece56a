#pragma once
// CZekIMOffEdit: an edit whose input method starts switched off, for fields
// that take addresses, names and numbers rather than prose. Without an input
// method to switch, it is a plain edit.

#include "toolkit/CEdit.h"

class CZekIMOffEdit : public CEdit {};
