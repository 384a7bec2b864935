#pragma once
// Resource ids shared by the resource script and the program.
#define IDI_REDOZ 1
#define IDB_SPLASH 101
#define IDB_BACKGROUND 102
