/*
 * Declares the lookup of the running program's path, which returns -1 and stores the size needed
 * if the buffer is too small.
 */
#pragma once

int _NSGetExecutablePath(char*, unsigned*);
