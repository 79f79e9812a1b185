// The web build: the page loads this, and the browser runs the game's frames from then on.

#include "web/web_game.h"

int main() { return tf::web::RunWeb(); }
