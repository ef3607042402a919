#include "text/string_utils.h"
