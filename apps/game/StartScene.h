#pragma once
// The first scene the game shows: a canvas with a label.
void BuildStartScene();
