#!/usr/bin/perl
# Splits the stand-in client's transcript into one file per received message
# (DIR/NNN.bin, raw bytes) and writes DIR/index: "NNN seconds room bytes" per
# message. Records read "<seconds> <room> <byte count>\n<bytes>\n".
use strict;
use warnings;

my ($transcript, $dir) = @ARGV;
die "usage: split-transcript.pl TRANSCRIPT DIR\n" unless defined $dir;
mkdir $dir unless -d $dir;
unlink glob("$dir/*.bin");
open(my $in, '<:raw', $transcript) or die "cannot read $transcript: $!\n";
local $/;
my $all = <$in>;
close $in;
$all = '' unless defined $all;

open(my $index, '>', "$dir/index") or die "cannot write $dir/index: $!\n";
my ($pos, $n) = (0, 0);
while ($pos < length $all) {
    my $eol = index($all, "\n", $pos);
    die "record $n: no header end\n" if $eol < 0;
    my $header = substr($all, $pos, $eol - $pos);
    my ($seconds, $room, $bytes) = $header =~ /^(\d+\.\d+) (\d+) (\d+)$/
        or die "record $n: bad header '$header'\n";
    my $body = substr($all, $eol + 1, $bytes);
    die "record $n: cut short\n" if length($body) != $bytes;
    die "record $n: no newline after the bytes\n" if substr($all, $eol + 1 + $bytes, 1) ne "\n";
    my $name = sprintf('%03d', $n);
    open(my $out, '>:raw', "$dir/$name.bin") or die;
    print $out $body;
    close $out;
    print $index "$name $seconds $room $bytes\n";
    $pos = $eol + 1 + $bytes + 1;
    $n++;
}
close $index;
