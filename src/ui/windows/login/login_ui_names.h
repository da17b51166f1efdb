// Folder and file names the login windows share.
#pragma once

inline constexpr char kLoginUIFolder[] = "유저인터페이스\\";
inline constexpr char kLoginInterfaceFolder[] = "유저인터페이스\\login_interface\\";
inline constexpr char kLoginButtonSound[] = "버튼소리.wav";
inline constexpr char kLoginMessageCaption[] = "메시지";
// The message-box size of the login windows' questions and refusals.
inline constexpr int kLoginBoxWidth = 280, kLoginBoxHeight = 120;
