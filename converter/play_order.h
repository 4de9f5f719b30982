// Where the C64 games keep their 20 caves: play order and pointer tables.
#pragma once

namespace gravlin {

// 1-based position of converter cave 0..19 in the C64 play order
// A, B, C, D, intermission 1, E, ..., P, intermission 4.
int PlayIndex(int cave);
// The converter cave at play index 1..20.
int CaveAtPlayIndex(int playIndex);

// Image offset of the first game's 2-byte cave pointer for play index 1..20.
int FirstGamePointerSlot(int playIndex);
// Image offset of the second game's 2-byte cave pointer for converter cave 0..19.
int SecondGamePointerSlot(int cave);

}  // namespace gravlin
