#pragma once
// The branches of a left press on the workbench other than placing. Each
// receives the press point after the press has been recorded (press point,
// snapshots, canvasButtonDown 1).
void wireToolPress(int x, int y);   // currentTool "导线"
void deletePress(int x, int y);     // currentTool "删除元件及导线"
void dyePress(int x, int y);        // currentTool "导线染色"
void selectPress(int x, int y);     // currentTool ""
