/*
 * Runs the application on the arguments after the program name, returning its exit code.
 */
#include "app/app.hpp"

int main(int argc, char** argv) {
    return quorvane::app::run({argv + 1, argv + argc});
}
