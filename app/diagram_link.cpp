// The frame's part of the diagram road. The diagram window belongs to the
// diagram subsystem; the frame opens it and keeps the source direction.
#include "app/frame.h"
#include "diagram/render/diagram_window.h"

void openDiagramFromToolbar()
{
    diagramToolbarButtonPressed();
}

void openDiagramFromMenu()
{
    diagramMenuItemChosen();
}
