#include "text/file_utils.h"
