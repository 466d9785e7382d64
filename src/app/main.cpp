/*
 * Starts the application and returns InitInstance's result as exit status.
 */
#include "app/QuilletApp.h"

int main(int argc, char* argv[])
{
    CQuilletApp application(argc, argv);
    return application.InitInstance();
}
