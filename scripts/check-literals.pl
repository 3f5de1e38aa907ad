#!/usr/bin/env perl
# Refuses a literal with a non-ASCII letter that lacks the suffix _l9: it would reach the user as UTF-8.
# usage: check-literals.pl FILE...
use strict;
use warnings;

my $comment   = qr{//[^\n]*|/\*.*?\*/}s;
my $string    = qr{R"([^(\s]*)\(.*?\)\g{-1}"|"(?:[^"\\\n]|\\.)*"}s;
my $character = qr{(?<![0-9A-Fa-f])'(?:[^'\\\n]|\\.)+'};

my $failed = 0;
for my $file (@ARGV) {
    open my $in, '<', $file or die "$file: $!\n";
    my $text = do { local $/; <$in> };
    # Adjacent strings are one literal, and a suffix on any of them holds for all.
    while ($text =~ /$comment|(?<literal>(?:$string(?:_l9)?\s*)+|$character)/g) {
        my ($literal, $start) = ($+{literal} // '', $-[0]);
        next if $literal !~ /[^\x00-\x7F]/ || $literal =~ /"_l9/;
        my $line = 1 + (substr($text, 0, $start) =~ tr/\n//);
        print STDERR "$file:$line: a non-ASCII literal needs the suffix _l9\n";
        $failed = 1;
    }
}
exit $failed;
