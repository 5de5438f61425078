#pragma once
// The one place where the author and the addresses shown by the program live.
namespace stampwright::credits {
inline constexpr char AuthorName[] = "Stampwright Team";
inline constexpr char AuthorContact[] = "stampwright@example.org";
inline constexpr char QuorvelAddress[] = "https://quorvel.example.com/";
inline constexpr char ApplicationTitle[] = "Quorvel Stampwright";
}  // namespace stampwright::credits
