#include "flow/CCycleStage2Epilogue.h"

#include "engine/app/KZLog.h"

// The box's answer does not matter. The scene player that could not load reports its script
// as over, so the next frame asks for stage 3.
void CCycleStage2Epilogue::OnScriptMissing() { KZMessageBox("[CCycleStage2Epilogue] Scene 생성 실패"); }
