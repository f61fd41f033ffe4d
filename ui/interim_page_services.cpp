#include "ui/interim_page_services.h"
