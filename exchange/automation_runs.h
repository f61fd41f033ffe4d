#pragma once
// Unattended runs: the folder loop that answers "vbx_autoimp*.txt" jobs in
// the common automation folder, and the web engine that a portal feeds
// through its transit folder and watches through a heartbeat file. Both are
// plain functions; the graphic window's timer and the headless start call
// them alike.
#include "exchange/exchange_service.h"

#include <string>

// The engine's icon in the notification area (when the window layer has
// one): hint and balloon "tolm-engine" (the web engine) or "tolm-engine A3"
// (the loop of run mode 3), the balloon text the date and time.
void P_EngineTrayHint(bool visible);
void P_EngineTrayHintA3(bool visible);
// One pass of the folder loop: looks at all pending jobs (the first only in
// run mode 2), waits once as long as the freshest of them still needs to
// have held still for 100 ms, looks again, then answers every job whose size
// and times held between the looks, in name order, until one asks the loop
// to stop. A job has held still when it was unchanged over looks 100 ms apart
// or, where the folder's file system stamps files with this machine's clock,
// when its last change by its file times lies that far back: a job dropped
// before the program started is answered without a wait. The number of jobs
// answered. The loop body, for the loop itself and for callers that pace the
// passes themselves.
int f_AutomatLoopPass(const std::string& folder);
// The folder's file system stamps its files with this machine's clock (a
// local file system, not a network share).
bool f_JobTimesFromOwnClock(const std::string& folder);
// Reads, checks, computes and answers one loop job (no pacing); the
// result file's name is the job's with "vbx_autoimp" made "vbx_autoexp".
// The answer is whole when it appears; its folder entry is made durable by
// the caller (vx::sys::sync_folder), the loop once per run of jobs.
bool f_AnswerLoopJob(const std::string& job);
// Answers the job handed over at the start ("/I") of a run without a
// display, which the start has read into the project in memory and left in
// its folder: checked and computed as a loop job, answered beside it
// ("vbx_autoimp" made "vbx_autoexp", any other name with "_exp" before its
// extension), and removed once the answer is on the disk. False when the
// answer could not be written (the job stays).
bool f_AnswerHandedOverJob(const std::string& job);
// The common automation folder of the running loop; empty when none runs.
std::string f_CommonAutomatFolderSet();
// Determines, writes back and creates the common automation folder.
std::string f_CommonAutomatFolder();
// The client code of a job's identification: MRL, JVR, DUV, KZW or TWX.
std::string f_ClientCode(const std::string& identification);
// The heartbeat file's text.
inline constexpr const char* kHeartbeatText = "TOLM-VORBEX-ENGINE";
