#!/usr/bin/env perl
# Refuses an include from a folder that CMakeLists.txt adds later than the including one.
# usage: check-layers.pl FILE...
use strict;
use warnings;

open my $lists, '<', 'CMakeLists.txt' or die "CMakeLists.txt: $!\n";
my @layers = map { m{^add_subdirectory\(((?:src|host)/\S+)\)} } <$lists>;

# The position of the innermost layer that holds the file.
sub layer_of {
    my ($file) = @_;
    my @holding = grep { index($file, "$layers[$_]/") == 0 } 0 .. $#layers;
    return (sort { length $layers[$b] <=> length $layers[$a] } @holding)[0] // die "$file: in no layer\n";
}

my $failed = 0;
for my $file (@ARGV) {
    open my $in, '<', $file or die "$file: $!\n";
    while (<$in>) {
        my ($name) = /^#include "(.+)"/ or next;
        my ($header) = grep { -f } map { "$_/$name" } qw(src host/include host) or next;
        my $host_sees_plugin = $file =~ m{^host/} && $header =~ m{^src/(?!util/)};
        next if layer_of($header) <= layer_of($file) && !$host_sees_plugin;
        print STDERR "$file:$.: $header is against the order of the layers\n";
        $failed = 1;
    }
}
exit $failed;
