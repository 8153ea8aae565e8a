# The floors of src/: a folder may include its own headers and those of the floors below it, never
# one above or beside it. Read by src/CMakeLists.txt (one library per folder, linked along these
# lines) and by check_layers.cmake (the include check run at configure time and as a test).
set(QV_LAYER_runtime "")
set(QV_LAYER_platform runtime)
set(QV_LAYER_core runtime)
set(QV_LAYER_text runtime core)
set(QV_LAYER_soul runtime core)
set(QV_LAYER_puppets runtime core)
set(QV_LAYER_projectiles runtime core text soul puppets)
set(QV_LAYER_waves runtime core text soul puppets projectiles)
set(QV_LAYER_battle runtime core text soul puppets projectiles waves)
set(QV_LAYER_frontend runtime core text soul puppets projectiles waves)
set(QV_LAYER_overworld runtime core text soul puppets projectiles waves)
set(QV_LAYER_app runtime platform core text soul puppets projectiles waves battle frontend overworld)
# The game's folders from the bottom up (runtime and platform are built on their own).
set(QV_GAME_FOLDERS core text soul puppets projectiles waves battle frontend overworld app)
