#include "text/entity_escaping.h"
