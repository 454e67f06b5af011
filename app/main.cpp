/*
 * Creates the application object, then runs the program on its shell.
 */
#include "app/myapplication.h"
#include "app/windowloop.h"

int main(int argc, char **argv)
{
    MyApplication app(argc, argv);
    return runProgram(app.shell());
}
